// Layout of the showcase, a diner at dusk: a cream wall that takes every
// press, with a window on the evening; the burger number on its ticket up
// top (and a saved burger's title under it); the character behind the
// counter, the plate on it and the clipped view the layers drop into; the
// record stamp with its confetti; and the end panels of replays and custom
// burgers over the counter, above the banner strip.

#include "characters/character_animation_helper.hpp"
#include "characters/character_figure_layout.hpp"
#include "core/callbacks.hpp"
#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/tween_alpha.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "results/bg_button.hpp"
#include "results/celebration.hpp"
#include "results/celebration_layout.hpp"
#include "results/myburger_end.hpp"
#include "results/replay_end.hpp"
#include "results/scene_make_complete.hpp"
#include "results/ui_register.hpp"
#include "ui_kit/screen_kit.hpp"

#include <string>

namespace bunstack {

namespace {

using namespace screen_kit;
using engine::Color;
using engine::Vec2;
using palette::kInk;

// Over the menus and their panels, under the popup dialog: the wall, the
// burger's view, the counter in front of both, the celebration's confetti
// falling in front of the counter, the title plaque and the end panels over
// the confetti, and the naming panel on top.
constexpr int kScreenDepth = 700;
constexpr int kBurgerDepth = 705;
constexpr int kCounterDepth = 706;
constexpr int kCelebrationDepth = 707;
constexpr int kNameDepth = 708;
constexpr int kEndDepth = 710;
constexpr int kRegisterDepth = 720;

constexpr float kFadeSeconds = 0.8f;

// Header: Home and the burger number on its ticket.
constexpr Vec2 kHomeAt{-300.0f, 572.0f};
constexpr IconButtonLook kHomeLook{.face = ui_sprites::kButtonRound,
                                   .size = {88.0f, 88.0f},
                                   .iconAt = {0.0f, kPixel / 2},
                                   .iconScale = kIconPixel};
constexpr Vec2 kTitleAt{0.0f, 540.0f};
constexpr Vec2 kTitleSize{360.0f, 160.0f};
constexpr Vec2 kCaptionAt{0.0f, 586.0f};
constexpr Vec2 kScoreAt{0.0f, 516.0f};

// The wall's window on the evening, behind the character and the burger.
constexpr Vec2 kWindowAt{0.0f, 96.0f};
constexpr float kWindowScale = 6.0f;

// The counter runs across the screen in panels, down past the banner strip.
constexpr float kCounterTop = -260.0f;
constexpr float kCounterBottom = -680.0f;
constexpr int kCounterPanels = 4;
constexpr float kCounterPanelWidth = 184.0f;
// A saved burger's title on a plaque on the counter's front.
constexpr Vec2 kNameAt{0.0f, kCounterTop - 36.0f};
constexpr Vec2 kNamePadding{24.0f, 12.0f};

// The character stands behind the counter, the counter hiding its feet.
constexpr Vec2 kCharacterAt{-186.0f, kCounterTop - 48.0f};
constexpr float kCharacterScale = 10.0f;
constexpr float kCharacterFadeSeconds = 0.4f;

// The clipped view the layers drop into, above the plate on the counter.
constexpr float kBurgerX = 150.0f;
constexpr float kPlateScale = 6.0f;
constexpr float kPlateAboveCounter = 5.0f * kPlateScale;  // its rim stands on the counter's edge
constexpr engine::Rect kBurgerClip{-220.0f, kCounterBottom, 440.0f, 440.0f - kCounterBottom};
constexpr float kScrollSeconds = 0.3f;
constexpr float kPopFrom = 1.2f;
constexpr float kPopSeconds = 0.35f;
constexpr int kStackRing = 80;  // enough that a reused sprite has long scrolled away
constexpr float kDropSeconds = 0.25f;
// The landing bursts, over every layer.
constexpr int kEffectRing = 6;
constexpr int kEffectDepth = 1000;
constexpr float kEffectScale = 5.0f;
constexpr float kEffectSeconds = 0.35f;
constexpr float kEffectFrom = 0.7f;
constexpr float kEffectTo = 1.3f;

// The record stamp on the wall under the ticket, confetti all round.
constexpr CelebrationLook kCelebrationLook{.at = {0.0f, 360.0f},
                                           .wordKey = {},
                                           .fontSize = kFontHuge,
                                           .ink = palette::kSauceRed,
                                           .panelDepth = kCelebrationDepth,
                                           .reach = 330.0f,
                                           .up = 0.25f,  // under the ticket
                                           .down = 1.0f,
                                           .fall = 820.0f};
constexpr float kStampMinWidth = 240.0f;

// The end panels over the counter, their buttons clear of the banner strip:
// a hint over Back, or a title (or the note of a save) over Home and Save.
struct EndPanelLook {
    Vec2 at;
    Vec2 size;
    float textY;
    float buttonY;
};
constexpr EndPanelLook kReplayEndLook{
    .at = {0.0f, -430.0f}, .size = {680.0f, 180.0f}, .textY = 44.0f, .buttonY = -34.0f};
constexpr EndPanelLook kMyburgerEndLook{
    .at = {0.0f, -420.0f}, .size = {680.0f, 220.0f}, .textY = 58.0f, .buttonY = -46.0f};
constexpr float kEndButtonApart = 160.0f;
constexpr IconButtonLook kEndPrimaryLook{.face = ui_sprites::kButtonPrimary,
                                         .size = {280.0f, 88.0f},
                                         .iconAt = {-96.0f, 2.0f},
                                         .iconScale = kIconPixel,
                                         .captionAt = {28.0f, kPixel}};
constexpr IconButtonLook kEndSecondaryLook{.face = ui_sprites::kButtonSecondary,
                                           .size = kEndPrimaryLook.size,
                                           .iconAt = kEndPrimaryLook.iconAt,
                                           .iconScale = kIconPixel,
                                           .captionAt = kEndPrimaryLook.captionAt};
// The note of a save covers the title, on two lines where a language runs long.
constexpr Vec2 kSavedSize{kMyburgerEndLook.size.x - 24.0f, 96.0f};
constexpr Vec2 kSavedTextAt{0.0f, kPixel / 2};
constexpr float kSavedTextWidth = kSavedSize.x - 40.0f;
constexpr float kSavedLineSpacing = 4.0f;

// The naming panel over the custom burger's end panel.
constexpr Vec2 kRegisterAt{0.0f, 290.0f};
constexpr Vec2 kRegisterSize{704.0f, 380.0f};
constexpr float kRegisterTitleWidth = 460.0f;
constexpr Vec2 kInputAt{kRegisterAt.x, kRegisterAt.y + 20.0f};
constexpr Vec2 kInputSize{664.0f, 88.0f};  // room for UI_Register::TITLE_MAX wide characters
constexpr float kInputTextIn = 12.0f;
constexpr Vec2 kSaveAt{kRegisterAt.x, kRegisterAt.y - 120.0f};

void BuildHeader(engine::Node& screen, Scene_MakeComplete& showcase) {
    AddIconButton(screen, "HomeButton", kHomeAt, kHomeLook, ui_sprites::kIconHome, {}, 10)
        .onClick.Add(Callback::Of<&Scene_MakeComplete::OnClick_Home>(&showcase));

    AddSliced(AddNode(screen, "Title", kTitleAt), ui_sprites::kPanel, kTitleSize, 1);
    AddLocalizedText(screen, "Caption", text_keys::kShowcaseBurger, kCaptionAt, kFont, kInk, 2);
    engine::Label& score = AddText(screen, "Score", kScoreAt, kFontHuge, kInk, 2);
    score.SetText("0");
    showcase._score = score;
}

void BuildWall(engine::Node& screen) {
    AddPixelPicture(screen, "Window", ui_sprites::kDuskWindow, kWindowAt, kWindowScale, 1);
}

void BuildCounter(engine::Node& screen, Scene_MakeComplete& showcase) {
    engine::Node& counter = AddNode(screen, "Counter", {0.0f, (kCounterTop + kCounterBottom) / 2});
    AddPanel(counter, kCounterDepth);
    const float first = -kCounterPanelWidth * static_cast<float>(kCounterPanels - 1) / 2;
    for (int i = 0; i < kCounterPanels; ++i) {
        engine::Node& panel = AddNode(counter, "Panel" + std::to_string(i),
                                      {first + kCounterPanelWidth * static_cast<float>(i), 0.0f});
        AddSliced(panel, ui_sprites::kCounter, {kCounterPanelWidth, kCounterTop - kCounterBottom}, 0);
    }

    engine::Node& name = AddNode(screen, "Name", kNameAt);
    AddPanel(name, kNameDepth);
    showcase._titlePlate = AddSliced(name, ui_sprites::kPanel, kTitleSize, 1);
    engine::Label& title = AddText(name, "Text", {0.0f, kPixel / 2}, kFont, kInk, 2);
    title.SetSupportMarkup(false);  // as the player typed it
    showcase._title = title;
    showcase._titlePadding = kNamePadding;
    name.SetActive(false);
}

void BuildCharacter(engine::Node& screen, Scene_MakeComplete& showcase) {
    CharacterAnimationHelper& animator =
        CharacterFigureLayout::Build(screen, kCharacterAt, kCharacterScale, 3);
    engine::Node& node = animator.GetNode();
    auto& fade = AddStoppedTween<engine::TweenAlpha>(node, kCharacterFadeSeconds);
    fade.from = 0.0f;
    fade.to = 1.0f;
    animator.SetEnabled(false);
    node.SetActive(false);
    showcase._character = animator;
}

void BuildCelebration(engine::Node& screen, Scene_MakeComplete& showcase) {
    Celebration& party = CelebrationLayout::Build(screen, "Celebration", kCelebrationLook);
    party._ringMinWidth = kStampMinWidth;
    showcase._celebration = party;
    showcase._new = *party._word;
}

void BuildBurger(engine::Node& screen, Scene_MakeComplete& showcase) {
    engine::Node& view = AddNode(screen, "BurgerView", {kBurgerX, 0.0f});
    AddPanel(view, kBurgerDepth).clip = kBurgerClip;
    // Raised or lowered for each burger so that its plate stands on the counter.
    engine::Node& column = AddNode(view, "Column", {});
    showcase._column = column;
    showcase._plateY = kCounterTop + kPlateAboveCounter;
    engine::Node& burger = AddNode(column, "Burger", {});
    AddStoppedTween<engine::TweenPosition>(burger, kScrollSeconds, &engine::ease::OutQuad);
    auto& pop = AddStoppedTween<engine::TweenScale>(burger, kPopSeconds, &engine::ease::OutBack);
    pop.from = {kPopFrom, kPopFrom};
    pop.to = {1.0f, 1.0f};
    showcase._burger = burger;

    showcase._plate = AddPixelPicture(burger, "Plate", ui_sprites::kPlate, {}, kPlateScale, -1).GetNode();

    for (int i = 0; i < kStackRing; ++i) {
        engine::Node& layer = AddNode(burger, "Layer" + std::to_string(i), {});
        auto& sprite = layer.AddComponent<engine::Sprite>();
        sprite.pivot = {0.5f, 0.0f};
        AddStoppedTween<engine::TweenPosition>(layer, kDropSeconds, &engine::ease::InQuad)
            .onFinished.Add([&showcase, &layer] { showcase.OnFinish_Stack_Effect(layer); });
        layer.SetActive(false);
        showcase._stack.emplace_back(&sprite);
    }
    for (int i = 0; i < kEffectRing; ++i) {
        engine::Node& effect = AddPixelPicture(burger, "Effect" + std::to_string(i),
                                               ui_sprites::kEffectLanding, {}, kEffectScale, kEffectDepth)
                                   .GetNode();
        AddBurst(effect, kEffectSeconds, {kEffectFrom, kEffectFrom}, {kEffectTo, kEffectTo});
        effect.SetActive(false);
        showcase._effect.emplace_back(&effect);
    }
}

engine::Node& AddEndPanel(engine::Node& screen, const std::string& name, const EndPanelLook& look) {
    engine::Node& panel = AddNode(screen, name, look.at);
    AddPanel(panel, kEndDepth);
    AddSliced(AddNode(panel, "Frame", {}), ui_sprites::kPanel, look.size, 1);
    return panel;
}

void BuildReplayEnd(engine::Node& screen, Scene_MakeComplete& showcase) {
    constexpr EndPanelLook look = kReplayEndLook;
    engine::Node& panel = AddEndPanel(screen, "ReplayEnd", look);
    auto& end = panel.AddComponent<Replay_End>();
    AddLocalizedText(panel, "Hint", text_keys::kReplayEndHint, {0.0f, look.textY}, kFont, kInk, 2);
    AddIconButton(panel, "BackButton", {0.0f, look.buttonY}, kEndPrimaryLook, ui_sprites::kIconUndo,
                  text_keys::kCommonBack, 3)
        .onClick.Add(Callback::Of<&Replay_End::OnClick_Back>(&end));
    panel.SetActive(false);
    showcase._replayEnd = panel;
}

void BuildRegister(engine::Node& screen, engine::Node& done, Myburger_End& end) {
    engine::Node& panel = AddNode(screen, "Register", {});
    AddPanel(panel, kRegisterDepth);
    auto& form = panel.AddComponent<UI_Register>();
    // Dressed as every full-screen panel, with the close button they share.
    AddTitledFrame(panel, kRegisterAt, kRegisterSize, text_keys::kRegisterTitle, kRegisterTitleWidth)
        .onClick.Add(Callback::Of<&UI_Register::OnClick_Close>(&form));

    engine::Node& field = AddNode(panel, "Input", kInputAt);
    AddSliced(field, ui_sprites::kInputField, kInputSize, 2);
    auto& input = field.AddComponent<engine::InputField>();
    input.SetSize(kInputSize);
    AlignLeft(AddText(field, "Text", {-kInputSize.x / 2 + kInputTextIn, 0.0f}, kFont, kInk, 3));
    form._input = input;

    AddIconButton(panel, "SaveButton", kSaveAt, kEndPrimaryLook, ui_sprites::kIconEditor,
                  text_keys::kRegisterSave, 3)
        .onClick.Add(Callback::Of<&UI_Register::OnSubmit_Input>(&form));

    form._registerOk = done;
    panel.SetActive(false);
    end._uiRegister = panel;
}

void BuildMyburgerEnd(engine::Node& screen, Scene_MakeComplete& showcase) {
    constexpr EndPanelLook look = kMyburgerEndLook;
    engine::Node& panel = AddEndPanel(screen, "MyburgerEnd", look);
    auto& end = panel.AddComponent<Myburger_End>();
    AddLocalizedText(panel, "Title", text_keys::kMyBurgerEndTitle, {0.0f, look.textY}, kFont, kInk, 2);
    engine::Node& done = AddNode(panel, "RegisterOk", {0.0f, look.textY});
    AddSliced(done, ui_sprites::kPanelInner, kSavedSize, 3);
    engine::Label& note =
        AddLocalizedText(done, "Text", text_keys::kRegisterDone, kSavedTextAt, kFont, kInk, 4);
    note.SetMaxWidth(kSavedTextWidth);
    note.SetLineSpacing(kSavedLineSpacing);
    done.SetActive(false);

    AddIconButton(panel, "HomeButton", {-kEndButtonApart, look.buttonY}, kEndSecondaryLook,
                  ui_sprites::kIconHome, text_keys::kCommonHome, 3)
        .onClick.Add(Callback::Of<&Myburger_End::OnClick_Home>(&end));
    AddIconButton(panel, "RegisterButton", {kEndButtonApart, look.buttonY}, kEndPrimaryLook,
                  ui_sprites::kIconEditor, text_keys::kMyBurgerEndSave, 3)
        .onClick.Add(Callback::Of<&Myburger_End::OnClick_Register>(&end));

    BuildRegister(screen, done, end);
    panel.SetActive(false);
    showcase._myburgerEnd = panel;
}

}  // namespace

void Scene_MakeComplete::BuildScene(engine::Scene& scene) {
    engine::Node& root = scene.Root().AddChild("Showcase");
    root.AddComponent<engine::UiRoot>();
    auto& showcase = root.AddComponent<Scene_MakeComplete>();

    engine::Node& screen = AddNode(root, "Screen", {});
    AddPanel(screen, kScreenDepth);
    auto& end = AddStoppedTween<engine::TweenAlpha>(screen, kFadeSeconds);
    end.from = 1.0f;
    end.to = 0.0f;
    showcase._end = end;
    showcase._view = screen;

    // A cream backdrop that takes every press.
    engine::Node& backdrop = AddNode(screen, "BgButton", {});
    AddPlain(backdrop, engine::kCanvasSize, palette::kCream, 0).raycastTarget = true;
    backdrop.AddComponent<Bg_Button>();

    BuildWall(screen);
    BuildHeader(screen, showcase);
    BuildCharacter(screen, showcase);
    BuildBurger(screen, showcase);
    BuildCounter(screen, showcase);
    BuildReplayEnd(screen, showcase);
    BuildMyburgerEnd(screen, showcase);
    BuildCelebration(screen, showcase);
}

}  // namespace bunstack

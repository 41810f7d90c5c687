// Layout of the showcase: a cream backdrop that takes every press, the
// burger number and record label up top, the character beside the plate,
// the clipped view the layers drop into, and the end panels of replays and
// custom burgers above the banner strip.

#include "characters/character_animation_helper.hpp"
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
#include "results/myburger_end.hpp"
#include "results/replay_end.hpp"
#include "results/scene_make_complete.hpp"
#include "results/ui_register.hpp"
#include "ui_kit/dialog_skin.hpp"
#include "ui_kit/screen_kit.hpp"

#include <string>

namespace bunstack {

namespace {

using namespace screen_kit;
using engine::Color;
using engine::Vec2;

constexpr float kPixel = DialogSkin::PIXEL;
constexpr int kFont = DialogSkin::FONT_SIZE;
constexpr Color kInk = DialogSkin::INK;
constexpr Color kHighlight = DialogSkin::HIGHLIGHT;
constexpr Color kBackdrop = Color::Hex(0xFFF1D6);

// Over the menus and their panels, under the popup dialog.
constexpr int kScreenDepth = 700;
constexpr int kBurgerDepth = 705;
constexpr int kEndDepth = 710;
constexpr int kRegisterDepth = 720;

constexpr int kStackRing = 80;  // enough that a reused sprite has long scrolled away
constexpr int kEffectRing = 6;
constexpr float kDropSeconds = 0.25f;
constexpr float kEffectSeconds = 0.35f;
constexpr float kPopSeconds = 0.35f;
constexpr float kFadeSeconds = 0.8f;

constexpr Vec2 kHomeAt{-300.0f, 572.0f};
constexpr Vec2 kRoundSize{88.0f, 88.0f};
constexpr Vec2 kTitleAt{0.0f, 540.0f};
constexpr Vec2 kTitleSize{360.0f, 160.0f};
constexpr Vec2 kCaptionAt{0.0f, 586.0f};
constexpr Vec2 kScoreAt{0.0f, 516.0f};
constexpr Vec2 kNewAt{0.0f, 410.0f};
constexpr Vec2 kBurgerViewAt{84.0f, -10.0f};
constexpr engine::Rect kBurgerClip{-210.0f, -340.0f, 420.0f, 710.0f};
constexpr float kPlateScale = 6.0f;
constexpr float kEffectScale = 5.0f;
constexpr Vec2 kCharacterAt{-220.0f, -330.0f};
constexpr Vec2 kCharacterSize{32.0f * 7.0f, 36.0f * 7.0f};

constexpr Vec2 kEndAt{0.0f, -445.0f};
constexpr Vec2 kEndSize{680.0f, 180.0f};
constexpr float kEndTextY = 44.0f;
constexpr float kEndButtonY = -34.0f;
constexpr Vec2 kEndButtonSize{280.0f, 88.0f};
constexpr float kEndButtonApart = 160.0f;

constexpr Vec2 kRegisterAt{0.0f, 290.0f};
constexpr Vec2 kRegisterSize{680.0f, 380.0f};
constexpr Vec2 kInputSize{620.0f, 88.0f};

engine::Button& AddCaptionButton(engine::Node& parent, const std::string& name, Vec2 at,
                                 std::string_view face, std::string_view icon, std::string_view captionKey,
                                 Color ink, int depth) {
    engine::Button& button = AddFaceButton(parent, name, at, face, kEndButtonSize, depth);
    AddPixelPicture(button.GetNode(), "Icon", icon, {-96.0f, 2.0f}, kPixel * 3 / 4, depth + 1);
    AddLocalizedText(button.GetNode(), "Caption", captionKey, {28.0f, 4.0f}, kFont, ink, depth + 1);
    return button;
}

void BuildHeader(engine::Node& screen, Scene_MakeComplete& showcase) {
    engine::Button& home =
        AddFaceButton(screen, "HomeButton", kHomeAt, ui_sprites::kButtonRound, kRoundSize, 10);
    AddPixelPicture(home.GetNode(), "Icon", ui_sprites::kIconHome, {0.0f, 2.0f}, kPixel * 3 / 4, 11);
    home.onClick.Add(Callback::Of<&Scene_MakeComplete::OnClick_Home>(&showcase));

    AddSliced(AddNode(screen, "Title", kTitleAt), ui_sprites::kPanel, kTitleSize, 1);
    AddLocalizedText(screen, "Caption", text_keys::kShowcaseBurger, kCaptionAt, kFont, kInk, 2);
    engine::Label& score = AddText(screen, "Score", kScoreAt, kFont * 3, kInk, 2);
    score.SetText("0");
    showcase._score = score;
    engine::Label& record = AddText(screen, "New", kNewAt, kFont * 3 / 2, showcase._recordColor, 2);
    showcase._new = record;
}

void BuildCharacter(engine::Node& screen, Scene_MakeComplete& showcase) {
    engine::Node& node = AddNode(screen, "Character", kCharacterAt);
    auto& picture = node.AddComponent<engine::Sprite>();
    picture.pivot = {0.5f, 0.0f};  // stands on its feet
    picture.SetSize(kCharacterSize);
    picture.depth = 3;
    auto& fade = node.AddComponent<engine::TweenAlpha>();
    fade.from = 0.0f;
    fade.to = 1.0f;
    fade.duration = 0.4f;
    fade.SetEnabled(false);
    auto& animator = node.AddComponent<CharacterAnimationHelper>();
    animator.SetEnabled(false);
    node.SetActive(false);
    showcase._character = animator;
}

void BuildBurger(engine::Node& screen, Scene_MakeComplete& showcase) {
    engine::Node& view = AddNode(screen, "BurgerView", kBurgerViewAt);
    AddPanel(view, kBurgerDepth).clip = kBurgerClip;
    engine::Node& burger = AddNode(view, "Burger", {});
    auto& scroll = burger.AddComponent<engine::TweenPosition>();
    scroll.duration = 0.3f;
    scroll.curve = &engine::ease::OutQuad;
    scroll.SetEnabled(false);
    auto& pop = burger.AddComponent<engine::TweenScale>();
    pop.from = {1.2f, 1.2f};
    pop.to = {1.0f, 1.0f};
    pop.duration = kPopSeconds;
    pop.curve = &engine::ease::OutBack;
    pop.SetEnabled(false);
    showcase._burger = burger;

    showcase._plate = AddPixelPicture(burger, "Plate", ui_sprites::kPlate, {}, kPlateScale, -1).GetNode();

    for (int i = 0; i < kStackRing; ++i) {
        engine::Node& layer = burger.AddChild("Layer" + std::to_string(i));
        auto& sprite = layer.AddComponent<engine::Sprite>();
        sprite.pivot = {0.5f, 0.0f};
        auto& drop = layer.AddComponent<engine::TweenPosition>();
        drop.duration = kDropSeconds;
        drop.curve = &engine::ease::InQuad;
        drop.SetEnabled(false);
        drop.onFinished.Add([&showcase, &layer] { showcase.OnFinish_Stack_Effect(layer); });
        layer.SetActive(false);
        showcase._stack.emplace_back(&sprite);
    }
    for (int i = 0; i < kEffectRing; ++i) {
        engine::Sprite& dust = AddPixelPicture(burger, "Effect" + std::to_string(i),
                                               ui_sprites::kEffectLanding, {}, kEffectScale, 1000);
        engine::Node& effect = dust.GetNode();
        auto& grow = effect.AddComponent<engine::TweenScale>();
        grow.from = {0.7f, 0.7f};
        grow.to = {1.3f, 1.3f};
        grow.duration = kEffectSeconds;
        grow.curve = &engine::ease::OutQuad;
        grow.SetEnabled(false);
        auto& fade = effect.AddComponent<engine::TweenAlpha>();
        fade.from = 1.0f;
        fade.to = 0.0f;
        fade.duration = kEffectSeconds;
        fade.SetEnabled(false);
        effect.SetActive(false);
        showcase._effect.emplace_back(&effect);
    }
}

void BuildReplayEnd(engine::Node& screen, Scene_MakeComplete& showcase) {
    engine::Node& panel = AddNode(screen, "ReplayEnd", kEndAt);
    AddPanel(panel, kEndDepth);
    auto& end = panel.AddComponent<Replay_End>();
    AddSliced(AddNode(panel, "Frame", {}), ui_sprites::kPanel, kEndSize, 1);
    AddLocalizedText(panel, "Hint", text_keys::kReplayEndHint, {0.0f, kEndTextY}, kFont, kInk, 2);
    engine::Button& back =
        AddCaptionButton(panel, "BackButton", {0.0f, kEndButtonY}, ui_sprites::kButtonPrimary,
                         ui_sprites::kIconUndo, text_keys::kCommonBack, kHighlight, 3);
    back.onClick.Add(Callback::Of<&Replay_End::OnClick_Back>(&end));
    panel.SetActive(false);
    showcase._replayEnd = panel;
}

void BuildRegister(engine::Node& screen, engine::Node& done, Myburger_End& end) {
    engine::Node& panel = AddNode(screen, "Register", {});
    AddPanel(panel, kRegisterDepth);
    auto& form = panel.AddComponent<UI_Register>();
    DialogSkin::AddVeil(panel, 0);
    DialogSkin::AddFrame(panel, kRegisterAt, kRegisterSize, 1);
    engine::Node& title = AddNode(panel, "Title", {kRegisterAt.x, kRegisterAt.y + 150.0f});
    AddSliced(title, ui_sprites::kPopupTitle, {460.0f, 88.0f}, 2);
    AddLocalizedText(title, "Caption", text_keys::kRegisterTitle, {0.0f, 2.0f}, kFont, kHighlight, 3);

    engine::Node& field = AddNode(panel, "Input", {kRegisterAt.x, kRegisterAt.y + 20.0f});
    AddSliced(field, ui_sprites::kInputField, kInputSize, 2);
    auto& input = field.AddComponent<engine::InputField>();
    input.SetSize(kInputSize);
    engine::Label& typed = AddText(field, "Text", {-kInputSize.x / 2 + 20.0f, 0.0f}, kFont, kInk, 3);
    typed.alignment = engine::Label::Align::Left;
    typed.pivot = {0.0f, 0.5f};
    form._input = input;

    engine::Button& save = AddCaptionButton(panel, "SaveButton", {kRegisterAt.x, kRegisterAt.y - 120.0f},
                                            ui_sprites::kButtonPrimary, ui_sprites::kIconEditor,
                                            text_keys::kRegisterSave, kHighlight, 3);
    save.onClick.Add(Callback::Of<&UI_Register::OnSubmit_Input>(&form));
    engine::Button& close = AddFaceButton(
        panel, "CloseButton",
        {kRegisterAt.x + kRegisterSize.x / 2 - 40.0f, kRegisterAt.y + kRegisterSize.y / 2 - 40.0f},
        ui_sprites::kButtonRound, {64.0f, 64.0f}, 3);
    AddPixelPicture(close.GetNode(), "Icon", ui_sprites::kIconClose, {0.0f, 2.0f}, kPixel * 3 / 4, 4);
    close.onClick.Add(Callback::Of<&UI_Register::OnClick_Close>(&form));

    form._registerOk = done;
    panel.SetActive(false);
    end._uiRegister = panel;
}

void BuildMyburgerEnd(engine::Node& screen, Scene_MakeComplete& showcase) {
    engine::Node& panel = AddNode(screen, "MyburgerEnd", kEndAt);
    AddPanel(panel, kEndDepth);
    auto& end = panel.AddComponent<Myburger_End>();
    AddSliced(AddNode(panel, "Frame", {}), ui_sprites::kPanel, kEndSize, 1);
    AddLocalizedText(panel, "Title", text_keys::kMyBurgerEndTitle, {0.0f, kEndTextY}, kFont, kInk, 2);
    // The note of a save covers the title.
    engine::Node& done = AddNode(panel, "RegisterOk", {0.0f, kEndTextY});
    AddSliced(done, ui_sprites::kPanelInner, {kEndSize.x - 24.0f, 64.0f}, 3);
    // At the font's own size every translation fits one line.
    AddLocalizedText(done, "Text", text_keys::kRegisterDone, {0.0f, 2.0f}, kFont / 2, kInk, 4);
    done.SetActive(false);

    engine::Button& home =
        AddCaptionButton(panel, "HomeButton", {-kEndButtonApart, kEndButtonY}, ui_sprites::kButtonSecondary,
                         ui_sprites::kIconHome, text_keys::kCommonHome, kInk, 3);
    home.onClick.Add(Callback::Of<&Myburger_End::OnClick_Home>(&end));
    engine::Button& save =
        AddCaptionButton(panel, "RegisterButton", {kEndButtonApart, kEndButtonY}, ui_sprites::kButtonPrimary,
                         ui_sprites::kIconEditor, text_keys::kMyBurgerEndSave, kHighlight, 3);
    save.onClick.Add(Callback::Of<&Myburger_End::OnClick_Register>(&end));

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
    auto& end = screen.AddComponent<engine::TweenAlpha>();
    end.from = 1.0f;
    end.to = 0.0f;
    end.duration = kFadeSeconds;
    end.SetEnabled(false);
    showcase._end = end;
    showcase._view = screen;

    engine::Node& backdrop = AddNode(screen, "BgButton", {});
    auto& face = backdrop.AddComponent<engine::Sprite>();
    face.SetSize({720.0f, 1280.0f});
    face.color = kBackdrop;
    face.raycastTarget = true;
    backdrop.AddComponent<Bg_Button>();

    BuildHeader(screen, showcase);
    BuildCharacter(screen, showcase);
    BuildBurger(screen, showcase);
    BuildReplayEnd(screen, showcase);
    BuildMyburgerEnd(screen, showcase);
}

}  // namespace bunstack

// Layout of the showcase: a cream backdrop that takes every press, the
// burger number and record label up top, the character beside the plate,
// the clipped view the layers drop into, and the end panels of replays and
// custom burgers above the banner strip.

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
using palette::kHighlight;
using palette::kInk;

// Over the menus and their panels, under the popup dialog.
constexpr int kScreenDepth = 700;
// Panel depths rise in steps: the burger over the header and character in the screen's own panel,
// the end panels over the burger, the naming form over them all.
constexpr int kBurgerDepth = 705;
constexpr int kEndDepth = 710;
constexpr int kRegisterDepth = 720;

// Shorter than PLAY_END_SECONDS (1.0), so the screen has faded out before the showcase calls back
// and hides.
constexpr float kFadeSeconds = 0.8f;

// Header: Home, the burger number on its panel and the record label.
constexpr Vec2 kHomeAt{-300.0f, 572.0f};
constexpr IconButtonLook kHomeLook{.face = ui_sprites::kButtonRound,
                                   .size = {88.0f, 88.0f},
                                   .iconAt = {0.0f, kPixel / 2},
                                   .iconScale = kIconPixel};
constexpr Vec2 kTitleAt{0.0f, 540.0f};
constexpr Vec2 kTitleSize{360.0f, 160.0f};
constexpr Vec2 kCaptionAt{0.0f, 586.0f};
constexpr Vec2 kScoreAt{0.0f, 516.0f};
constexpr Vec2 kNewAt{0.0f, 410.0f};

// The character beside the plate; the showcase keeps it at the plate's foot.
constexpr Vec2 kCharacterAt{-220.0f, -330.0f};
constexpr float kCharacterScale = 7.0f;
// Done within CHARACTER_SHOW_SECONDS (0.5), so the figure is fully visible when it starts to
// animate.
constexpr float kCharacterFadeSeconds = 0.4f;

// The clipped view the layers drop into, on the plate.
constexpr Vec2 kBurgerViewAt{84.0f, -10.0f};
// The window is centred on the view's x: with the view at 84 it spans -126 to 294 on the screen,
// to the right of the character's centre at -220.
constexpr engine::Rect kBurgerClip{-210.0f, -340.0f, 420.0f, 710.0f};
// Must stay under LAYER_SECONDS (0.5), the shortest time between two scrolls, so that one settles
// before the next begins.
constexpr float kScrollSeconds = 0.3f;
constexpr float kPopFrom = 1.2f;
constexpr float kPopSeconds = 0.35f;
constexpr float kPlateScale = 6.0f;
constexpr int kStackRing = 80;  // enough that a reused sprite has long scrolled away
// Must stay under LAYER_SECONDS (0.5): MoveBurgerView reads a layer's position after that wait and
// expects it at rest.
constexpr float kDropSeconds = 0.25f;
// The landing bursts, over every layer.
constexpr int kEffectRing = 6;
// Layers use their index as depth, so a burst stays on top for burgers of up to 1000 layers.
constexpr int kEffectDepth = 1000;
constexpr float kEffectScale = 5.0f;
// A landing comes every 0.5 seconds, so one of the six bursts is used again after 3 seconds, well
// after it has played out.
constexpr float kEffectSeconds = 0.35f;
constexpr float kEffectFrom = 0.7f;
constexpr float kEffectTo = 1.3f;

// The end panels above the banner strip: a hint or a title over their buttons.
constexpr Vec2 kEndAt{0.0f, -445.0f};
constexpr Vec2 kEndSize{680.0f, 180.0f};
constexpr float kEndTextY = 44.0f;
constexpr float kEndButtonY = -34.0f;
// Button centres at -160 and 160 with a width of 280 leave 40 between the two and 40 to each edge
// of the 680 frame.
constexpr float kEndButtonApart = 160.0f;
constexpr IconButtonLook kEndPrimaryLook{.face = ui_sprites::kButtonPrimary,
                                         .size = {280.0f, 88.0f},
                                         .iconAt = {-96.0f, 2.0f},
                                         .iconScale = kIconPixel,
                                         .captionAt = {28.0f, kPixel},
                                         .ink = kHighlight};
constexpr IconButtonLook kEndSecondaryLook{.face = ui_sprites::kButtonSecondary,
                                           .size = kEndPrimaryLook.size,
                                           .iconAt = kEndPrimaryLook.iconAt,
                                           .iconScale = kIconPixel,
                                           .captionAt = kEndPrimaryLook.captionAt};
// The note of a save covers the title.
constexpr Vec2 kSavedSize{kEndSize.x - 24.0f, 64.0f};
constexpr Vec2 kSavedTextAt{0.0f, kPixel / 2};

// The naming panel over the custom burger's end panel.
constexpr Vec2 kRegisterAt{0.0f, 290.0f};
constexpr Vec2 kRegisterSize{680.0f, 380.0f};
constexpr Vec2 kRegisterTitleAt{kRegisterAt.x, kRegisterAt.y + 150.0f};
constexpr Vec2 kRegisterTitleSize{460.0f, 88.0f};
constexpr Vec2 kRegisterTitleCaptionAt{0.0f, kPixel / 2};
constexpr Vec2 kInputAt{kRegisterAt.x, kRegisterAt.y + 20.0f};
constexpr Vec2 kInputSize{620.0f, 88.0f};
constexpr float kInputTextIn = 20.0f;
constexpr Vec2 kSaveAt{kRegisterAt.x, kRegisterAt.y - 120.0f};
// Measured from the frame's top right corner: the button's centre lands at x 340 - 40 = 300 and y
// 290 + 190 - 40 = 440, level with the title plate, whose right end is at 230.
constexpr float kRegisterCloseInset = 40.0f;
constexpr IconButtonLook kRegisterCloseLook{.face = ui_sprites::kButtonRound,
                                            .size = {64.0f, 64.0f},
                                            .iconAt = {0.0f, kPixel / 2},
                                            .iconScale = kIconPixel};

void BuildHeader(engine::Node& screen, Scene_MakeComplete& showcase) {
    // Home, unlike the backdrop, is not tied to an end panel and can leave the showcase in the
    // middle of a playback.
    AddIconButton(screen, "HomeButton", kHomeAt, kHomeLook, ui_sprites::kIconHome, {}, 10)
        .onClick.Add(Callback::Of<&Scene_MakeComplete::OnClick_Home>(&showcase));

    AddSliced(AddNode(screen, "Title", kTitleAt), ui_sprites::kPanel, kTitleSize, 1);
    AddLocalizedText(screen, "Caption", text_keys::kShowcaseBurger, kCaptionAt, kFont, kInk, 2);
    engine::Label& score = AddText(screen, "Score", kScoreAt, kFontHuge, kInk, 2);
    // A placeholder until Play writes the stage; PlaySequence later reads this text back.
    score.SetText("0");
    showcase._score = score;
    showcase._new = AddText(screen, "New", kNewAt, kFontLarge, showcase._recordColor, 2);
}

// The figure is left hidden with its fade stopped and its animation off, for ShowCharacter and
// RunCharacter to bring up. Its y here is provisional, since PrepareStack sets it for the burger
// at hand. The fade has to sit on the animator's own node, where CheckWiring looks for it.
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

// Nests a fixed window, a moving burger inside it, and the plate, layers and bursts inside that.
// The clip sits on the outer node so that it stays put while the burger scrolls and pops as one
// piece.
void BuildBurger(engine::Node& screen, Scene_MakeComplete& showcase) {
    engine::Node& view = AddNode(screen, "BurgerView", kBurgerViewAt);
    AddPanel(view, kBurgerDepth).clip = kBurgerClip;
    engine::Node& burger = AddNode(view, "Burger", {});
    AddStoppedTween<engine::TweenPosition>(burger, kScrollSeconds, &engine::ease::OutQuad);
    // OutBack runs past its target before settling, so the burger shrinks from 1.2 to slightly
    // below full size and comes back to 1.
    auto& pop = AddStoppedTween<engine::TweenScale>(burger, kPopSeconds, &engine::ease::OutBack);
    pop.from = {kPopFrom, kPopFrom};
    pop.to = {1.0f, 1.0f};
    showcase._burger = burger;

    // Depth -1 keeps the plate behind the bottom layer, whose depth is 0.
    showcase._plate = AddPixelPicture(burger, "Plate", ui_sprites::kPlate, {}, kPlateScale, -1).GetNode();

    // The showcase takes the ring's length from _stack.size(), so this loop alone sets it. Layer
    // 80 reuses slot 0.
    for (int i = 0; i < kStackRing; ++i) {
        engine::Node& layer = AddNode(burger, "Layer" + std::to_string(i), {});
        auto& sprite = layer.AddComponent<engine::Sprite>();
        // The pivot at the bottom centre makes a layer's y its foot, which is why the showcase can
        // place a layer at the y of the one below plus that one's height.
        sprite.pivot = {0.5f, 0.0f};
        // The landing sound and burst hang on this callback. The captures stay valid because the
        // tween belongs to layer itself, which is below the showcase's root. StackUp sets both
        // ends of the drop.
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

engine::Node& AddEndPanel(engine::Node& screen, const std::string& name) {
    engine::Node& panel = AddNode(screen, name, kEndAt);
    AddPanel(panel, kEndDepth);
    return panel;
}

// Kept inactive until a replay has played out; OnClick_BgButton also tests this node to tell
// whether a backdrop press may leave.
void BuildReplayEnd(engine::Node& screen, Scene_MakeComplete& showcase) {
    engine::Node& panel = AddEndPanel(screen, "ReplayEnd");
    auto& end = panel.AddComponent<Replay_End>();
    AddSliced(AddNode(panel, "Frame", {}), ui_sprites::kPanel, kEndSize, 1);
    AddLocalizedText(panel, "Hint", text_keys::kReplayEndHint, {0.0f, kEndTextY}, kFont, kInk, 2);
    AddIconButton(panel, "BackButton", {0.0f, kEndButtonY}, kEndPrimaryLook, ui_sprites::kIconUndo,
                  text_keys::kCommonBack, 3)
        .onClick.Add(Callback::Of<&Replay_End::OnClick_Back>(&end));
    panel.SetActive(false);
    showcase._replayEnd = panel;
}

// Ties three objects together: the form gets the saved note in done, and the end panel gets the
// form's node. The panel is attached at the screen's origin rather than to the end panel, so its
// positions are screen coordinates.
void BuildRegister(engine::Node& screen, engine::Node& done, Myburger_End& end) {
    engine::Node& panel = AddNode(screen, "Register", {});
    AddPanel(panel, kRegisterDepth);
    auto& form = panel.AddComponent<UI_Register>();
    AddVeil(panel, 0);
    AddFrame(panel, kRegisterAt, kRegisterSize, 1);
    AddTitlePlate(panel, kRegisterTitleAt, kRegisterTitleSize, text_keys::kRegisterTitle, kFont,
                  kRegisterTitleCaptionAt, 2);

    engine::Node& field = AddNode(panel, "Input", kInputAt);
    AddSliced(field, ui_sprites::kInputField, kInputSize, 2);
    auto& input = field.AddComponent<engine::InputField>();
    input.SetSize(kInputSize);
    AlignLeft(AddText(field, "Text", {-kInputSize.x / 2 + kInputTextIn, 0.0f}, kFont, kInk, 3));
    form._input = input;

    AddIconButton(panel, "SaveButton", kSaveAt, kEndPrimaryLook, ui_sprites::kIconEditor,
                  text_keys::kRegisterSave, 3)
        .onClick.Add(Callback::Of<&UI_Register::OnSubmit_Input>(&form));
    const Vec2 closeAt{kRegisterAt.x + kRegisterSize.x / 2 - kRegisterCloseInset,
                       kRegisterAt.y + kRegisterSize.y / 2 - kRegisterCloseInset};
    AddIconButton(panel, "CloseButton", closeAt, kRegisterCloseLook, ui_sprites::kIconClose, {}, 3)
        .onClick.Add(Callback::Of<&UI_Register::OnClick_Close>(&form));

    form._registerOk = done;
    panel.SetActive(false);
    end._uiRegister = panel;
}

void BuildMyburgerEnd(engine::Node& screen, Scene_MakeComplete& showcase) {
    engine::Node& panel = AddEndPanel(screen, "MyburgerEnd");
    auto& end = panel.AddComponent<Myburger_End>();
    AddSliced(AddNode(panel, "Frame", {}), ui_sprites::kPanel, kEndSize, 1);
    AddLocalizedText(panel, "Title", text_keys::kMyBurgerEndTitle, {0.0f, kEndTextY}, kFont, kInk, 2);
    engine::Node& done = AddNode(panel, "RegisterOk", {0.0f, kEndTextY});
    AddSliced(done, ui_sprites::kPanelInner, kSavedSize, 3);
    // At the font's own size every translation fits one line.
    AddLocalizedText(done, "Text", text_keys::kRegisterDone, kSavedTextAt, kFontSmall, kInk, 4);
    done.SetActive(false);

    AddIconButton(panel, "HomeButton", {-kEndButtonApart, kEndButtonY}, kEndSecondaryLook,
                  ui_sprites::kIconHome, text_keys::kCommonHome, 3)
        .onClick.Add(Callback::Of<&Myburger_End::OnClick_Home>(&end));
    AddIconButton(panel, "RegisterButton", {kEndButtonApart, kEndButtonY}, kEndPrimaryLook,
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
    // The showcase is created first because the builders below store their parts in it and bind
    // their buttons to it.
    auto& showcase = root.AddComponent<Scene_MakeComplete>();

    engine::Node& screen = AddNode(root, "Screen", {});
    AddPanel(screen, kScreenDepth);
    auto& end = AddStoppedTween<engine::TweenAlpha>(screen, kFadeSeconds);
    // Runs from opaque to clear, so ResetToBeginning leaves the screen visible again.
    end.from = 1.0f;
    end.to = 0.0f;
    showcase._end = end;
    // The screen is left active here; Start hides it unless a playback has begun.
    showcase._view = screen;

    // A cream backdrop that takes every press.
    engine::Node& backdrop = AddNode(screen, "BgButton", {});
    AddPlain(backdrop, engine::kCanvasSize, palette::kCream, 0).raycastTarget = true;
    backdrop.AddComponent<Bg_Button>();

    BuildHeader(screen, showcase);
    BuildCharacter(screen, showcase);
    BuildBurger(screen, showcase);
    BuildReplayEnd(screen, showcase);
    BuildMyburgerEnd(screen, showcase);
}

}  // namespace bunstack

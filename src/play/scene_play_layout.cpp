// The play scene's layout: the time bar and the burger number at the top,
// the order and the burger being built side by side, the large tile with
// the next layer, the 4 x 4 board at the bottom, and the banners, signs and
// effects above them. Scene_Play controls what is built here.
#include "core/callbacks.hpp"
#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/tween_alpha.hpp"
#include "engine/tween/tween_color.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/no_tween_target_button.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "play/burger_stack.hpp"
#include "play/continue_pause_layout.hpp"
#include "play/scene_play.hpp"
#include "play/shake_view.hpp"
#include "play/ui_continue.hpp"
#include "play/ui_pause.hpp"
#include "play/ui_tile.hpp"
#include "ui_kit/dialog_skin.hpp"
#include "ui_kit/screen_kit.hpp"

#include <string>

namespace bunstack {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kCanvas{720.0f, 1280.0f};
constexpr float kSkinPixel = DialogSkin::PIXEL;
constexpr int kBoardTiles = 16;
constexpr int kStackPool = 40;
// The stack views draw their art rows twice as large as the stack's own units.
constexpr float kStackScale = 2.0f;

constexpr Color kCream = Color::Hex(0xFFF1D6);
constexpr Color kInk = Color::Hex(0x2B1A12);
constexpr Color kWarning = Color::Hex(0xFF6B3D);
constexpr Color kSauceRed = Color::Hex(0xC8322B);
constexpr Color kToasted = Color::Hex(0xB8642A);
constexpr Color kUsed{0.45f, 0.42f, 0.4f, 0.75f};
constexpr Color kFailed{0.95f, 0.35f, 0.3f, 1.0f};
constexpr Color kTransparent{1.0f, 1.0f, 1.0f, 0.0f};

// Panel depths: the play field, then the signs over it, then the overlays.
constexpr int kFieldDepth = 0;
constexpr int kSignDepth = 10;
constexpr int kOverlayDepth = 20;

constexpr float kTimeBarY = 596.0f;
constexpr Vec2 kTimeBarSize{660.0f, 44.0f};
constexpr float kHudY = 532.0f;
constexpr Vec2 kStackFrameSize{320.0f, 420.0f};
constexpr float kStackFrameY = 252.0f;
constexpr float kStackX = 172.0f;
constexpr float kStackY = 214.0f;  // where a view's local origin sits
constexpr Vec3 kMatchTileAt{0.0f, -72.0f, 0.0f};
constexpr Vec3 kBoardOrigin{-150.0f, -186.0f, 0.0f};

engine::Node& AddNode(engine::Node& parent, const std::string& name, Vec3 at = {}) {
    engine::Node& node = parent.AddChild(name);
    node.position = at;
    return node;
}

engine::Sprite& AddPicture(engine::Node& node, std::string_view sprite, Vec2 size, int depth,
                           engine::Sprite::Type type = engine::Sprite::Type::Sliced) {
    auto& picture = node.AddComponent<engine::Sprite>();
    picture.SetSprite(std::string(ui_sprites::kAtlas), std::string(sprite));
    picture.type = type;
    picture.pixelSize = kSkinPixel;
    picture.SetSize(size);
    picture.depth = depth;
    return picture;
}

engine::Label& AddLabel(engine::Node& node, int fontSize, Color color, int depth) {
    auto& label = node.AddComponent<engine::Label>();
    label.SetFontSize(fontSize);
    label.color = color;
    label.depth = depth;
    label.alignment = engine::Label::Align::Center;
    return label;
}

engine::Label& AddCaption(engine::Node& parent, const std::string& name, Vec3 at, std::string_view key,
                          int fontSize, Color color, int depth) {
    engine::Node& node = AddNode(parent, name, at);
    engine::Label& label = AddLabel(node, fontSize, color, depth);
    node.AddComponent<engine::Localize>().SetKey(std::string(key));
    return label;
}

template <typename T>
T& AddTween(engine::Node& node, float duration, engine::EaseCurve curve = &engine::ease::Linear) {
    T& tween = node.AddComponent<T>();
    tween.duration = duration;
    tween.curve = curve;
    tween.SetEnabled(false);  // tweens wait for the controller
    return tween;
}

// A banner across the middle of the field: a skin banner and its text.
engine::Node& AddBanner(engine::Node& parent, const std::string& name, Vec3 at, Vec2 size, int depth) {
    engine::Node& banner = AddNode(parent, name, at);
    screen_kit::AddPanel(banner, depth);
    AddPicture(banner, ui_sprites::kBanner, size, 0);
    banner.SetActive(false);
    return banner;
}

// Time bar: the frame flashes (_bar), the fill drains (_timer) over the
// part just lost (_missBar).
void BuildTimeBar(engine::Node& hud, Scene_Play& play) {
    engine::Node& bar = AddNode(hud, "TimeBar", {0.0f, kTimeBarY, 0.0f});
    AddPicture(bar, ui_sprites::kTimeBarFrame, kTimeBarSize, 1);
    auto& flash = AddTween<engine::TweenColor>(bar, Scene_Play::CAUTION_SECONDS);
    flash.from = Color{};
    play._bar = &flash;

    const Vec2 fillSize{kTimeBarSize.x - 6.0f * kSkinPixel, kTimeBarSize.y - 6.0f * kSkinPixel};
    engine::Node& miss = AddNode(bar, "Miss", {-fillSize.x * 0.5f, 0.0f, 0.0f});
    engine::Sprite& missFill = AddPicture(miss, ui_sprites::kTimeBarMiss, fillSize, 2);
    missFill.type = engine::Sprite::Type::Filled;
    missFill.pivot = {0.0f, 0.5f};
    miss.SetActive(false);
    play._missBar = &missFill;

    engine::Node& fill = AddNode(bar, "Fill", {-fillSize.x * 0.5f, 0.0f, 0.0f});
    engine::Sprite& timer = AddPicture(fill, ui_sprites::kTimeBarFill, fillSize, 3);
    timer.type = engine::Sprite::Type::Filled;
    timer.pivot = {0.0f, 0.5f};
    auto& caution = AddTween<engine::TweenColor>(fill, 0.3f);
    caution.from = Color{};
    caution.to = kWarning;
    caution.style = engine::Tweener::Style::PingPong;
    play._timer = &timer;
}

void BuildHud(engine::Node& view, Scene_Play& play) {
    engine::Node& hud = AddNode(view, "Hud");
    BuildTimeBar(hud, play);

    engine::Label& stage =
        AddCaption(hud, "Stage", {-60.0f, kHudY, 0.0f}, text_keys::kPlayStage, 32, kInk, 2);
    stage.pivot = {0.0f, 0.5f};
    stage.alignment = engine::Label::Align::Left;
    play._stage = &stage;
    engine::Node& countNode = AddNode(hud, "StageCount", {20.0f, kHudY, 0.0f});
    engine::Label& count = AddLabel(countNode, 32, kToasted, 2);
    count.pivot = {0.0f, 0.5f};
    count.alignment = engine::Label::Align::Left;
    count.SetText("1");
    play._stageCount = &count;
    engine::Label& cooking =
        AddCaption(hud, "Cooking", {0.0f, kHudY, 0.0f}, text_keys::kPlayCooking, 32, kInk, 2);
    cooking.GetNode().SetActive(false);
    play._cooking = &cooking.GetNode();

    engine::Node& pause = AddNode(hud, "PauseButton", {300.0f, kHudY, 0.0f});
    AddPicture(pause, ui_sprites::kButtonRound, {80.0f, 80.0f}, 2).raycastTarget = true;
    pause.AddComponent<engine::Button>().onClick.Add(
        [cb = Callback::Of<&Scene_Play::OnClick_Pause>(&play)] { cb(); });
    engine::Node& icon = AddNode(pause, "Icon", {0.0f, kSkinPixel * 0.5f, 0.0f});
    AddPicture(icon, ui_sprites::kIconPause, {18.0f * 3.0f, 18.0f * 3.0f}, 3, engine::Sprite::Type::Simple);
}

// One stack view in its frame, clipped to the frame's inside.
BurgerStack& BuildStack(engine::Node& view, const std::string& name, float x, std::string_view captionKey) {
    engine::Node& holder = AddNode(view, name, {x, 0.0f, 0.0f});
    AddPicture(AddNode(holder, "Frame", {0.0f, kStackFrameY, 0.0f}), ui_sprites::kPanelInner, kStackFrameSize,
               1);
    AddCaption(holder, "Caption", {0.0f, kStackFrameY + kStackFrameSize.y * 0.5f + 22.0f, 0.0f}, captionKey,
               32, kInk, 2);

    engine::Node& clip = AddNode(holder, "Clip", {0.0f, kStackY, 0.0f});
    engine::Panel& panel = screen_kit::AddPanel(clip, kFieldDepth + 1);
    const float inset = 6.0f * kSkinPixel;
    const float bottom = kStackFrameY - kStackFrameSize.y * 0.5f + inset - kStackY;
    panel.clip = engine::Rect{-kStackFrameSize.x * 0.5f + inset, bottom, kStackFrameSize.x - 2.0f * inset,
                              kStackFrameSize.y - 2.0f * inset};

    engine::Node& stackNode = AddNode(clip, "Stack");
    stackNode.scale = {kStackScale, kStackScale};
    auto& stack = stackNode.AddComponent<BurgerStack>();
    engine::Node& burger = AddNode(stackNode, "Burger");
    AddTween<engine::TweenPosition>(burger, 0.35f, &engine::ease::OutQuad);
    stack._burger = &burger;
    for (int k = 0; k < kStackPool; ++k) {
        engine::Node& slot = AddNode(burger, "Layer" + std::to_string(k));
        stack._stack.emplace_back(&slot.AddComponent<engine::Sprite>());
        slot.SetActive(false);
    }
    engine::Node& effect = AddNode(burger, "Effect");
    engine::Sprite& flash = AddPicture(effect, ui_sprites::kFlash, {110.0f, 20.0f}, kStackPool + 10,
                                       engine::Sprite::Type::Simple);
    flash.pivot = {0.5f, 0.2f};
    auto& grow = AddTween<engine::TweenScale>(effect, 0.3f, &engine::ease::OutQuad);
    grow.from = {0.8f, 0.6f};
    grow.to = {1.3f, 1.6f};
    auto& fade = AddTween<engine::TweenAlpha>(effect, 0.3f);
    fade.from = 1.0f;
    fade.to = 0.0f;
    stack._effect = &effect;
    return stack;
}

UI_Tile& BuildTile(engine::Node& parent, const std::string& name, Vec3 at, float frameSize,
                   float pictureScale, bool pressable) {
    engine::Node& node = AddNode(parent, name, at);
    auto& tile = node.AddComponent<UI_Tile>();
    engine::Sprite& frame = AddPicture(node, ui_sprites::kTileFrame, {frameSize, frameSize}, 2);
    tile._frame = &frame;
    if (pressable) {
        frame.raycastTarget = true;
        tile._button = &node.AddComponent<engine::NoTweenTargetButton>();
    }
    engine::Node& food = AddNode(node, "Food", {0.0f, kSkinPixel * 0.5f, 0.0f});
    tile._sprite = &food.AddComponent<engine::Sprite>();
    tile._sprite->depth = 3;
    tile.pictureScale = pictureScale;
    return tile;
}

void BuildBoard(engine::Node& view, Scene_Play& play) {
    engine::Node& next = AddNode(view, "Next", kMatchTileAt);
    AddCaption(next, "Caption", {-150.0f, 0.0f, 0.0f}, text_keys::kPlayNext, 32, kInk, 2);
    play._matchTile = &BuildTile(next, "MatchTile", {}, 144.0f, 7.0f, false);

    engine::Node& board = AddNode(view, "Board");
    for (int k = 0; k < kBoardTiles; ++k) {
        // Tile 0 anchors the board; Initialize_Tiles lays out the rest.
        const Vec3 at = k == 0 ? kBoardOrigin : Vec3{};
        play._tiles.emplace_back(&BuildTile(board, "Tile" + std::to_string(k), at, 96.0f, 5.0f, true));
    }

    engine::Node& refresh = AddNode(board, "TileEffect");
    AddPicture(refresh, ui_sprites::kEffectTileRefresh, {26.0f * 4.0f, 26.0f * 4.0f}, 5,
               engine::Sprite::Type::Simple);
    auto& glow = AddTween<engine::TweenColor>(refresh, 0.4f);
    glow.from = Color{};
    glow.to = kTransparent;
    auto& swell = AddTween<engine::TweenScale>(refresh, 0.4f, &engine::ease::OutQuad);
    swell.from = {0.8f, 0.8f};
    swell.to = {1.25f, 1.25f};
    refresh.SetActive(false);
    play._tileEffect = &refresh;

    engine::Node& hand = AddNode(board, "TutoHand");
    AddPicture(hand, ui_sprites::kTutorialHand, {16.0f * 4.0f, 19.0f * 4.0f}, 8, engine::Sprite::Type::Simple)
        .pivot = {0.45f, 0.95f};
    auto& bob = AddTween<engine::TweenPosition>(hand, 0.45f, &engine::ease::InOutQuad);
    bob.style = engine::Tweener::Style::PingPong;
    hand.SetActive(false);
    play._tutoHand = &bob;
}

void BuildEffects(engine::Node& view, Scene_Play& play) {
    engine::Node& touch = AddNode(view, "TouchEffect");
    screen_kit::AddPanel(touch, kSignDepth);
    AddPicture(touch, ui_sprites::kEffectTouch, {24.0f * 5.0f, 24.0f * 5.0f}, 0,
               engine::Sprite::Type::Simple);
    auto& pop = AddTween<engine::TweenScale>(touch, 0.3f, &engine::ease::OutQuad);
    pop.from = {0.6f, 0.6f};
    pop.to = {1.4f, 1.4f};
    auto& fade = AddTween<engine::TweenAlpha>(touch, 0.3f);
    fade.from = 1.0f;
    fade.to = 0.0f;
    touch.SetActive(false);
    play._touchEffect = &touch;

    engine::Node& miss = AddNode(view, "MissEffect");
    screen_kit::AddPanel(miss, kSignDepth);
    screen_kit::AddPlain(miss, kCanvas, Color{kSauceRed.r, kSauceRed.g, kSauceRed.b, 0.35f}, 0);
    auto& flash = AddTween<engine::TweenAlpha>(miss, Scene_Play::MISS_FLASH_IN);
    flash.from = 0.0f;
    flash.to = 1.0f;
    auto& punch = AddTween<engine::TweenScale>(miss, Scene_Play::MISS_FLASH_IN);
    punch.from = {1.06f, 1.06f};
    punch.to = {1.0f, 1.0f};
    miss.SetActive(false);
    play._missEffect = &miss;
}

void BuildSigns(engine::Node& view, Scene_Play& play) {
    engine::Node& coin = AddBanner(view, "GetCoin", {0.0f, 120.0f, 0.0f}, {420.0f, 96.0f}, kSignDepth + 1);
    engine::Label& coinText = AddLabel(AddNode(coin, "Text", {24.0f, kSkinPixel * 0.5f, 0.0f}), 32, kInk, 2);
    coinText.SetText("coin");
    AddPicture(AddNode(coin, "Coin", {-150.0f, kSkinPixel * 0.5f, 0.0f}), ui_sprites::kCoin, {56.0f, 56.0f},
               2, engine::Sprite::Type::Simple);
    auto& rise = AddTween<engine::TweenPosition>(coin, 0.35f, &engine::ease::OutBack);
    rise.from = {0.0f, 40.0f, 0.0f};
    rise.to = {0.0f, 120.0f, 0.0f};
    play._getCoin = &rise;

    engine::Node& ok = AddBanner(view, "Ok", {0.0f, 120.0f, 0.0f}, {420.0f, 96.0f}, kSignDepth + 1);
    AddCaption(ok, "Text", {0.0f, kSkinPixel * 0.5f, 0.0f}, text_keys::kPlayComplete, 32, kInk, 2);
    auto& okRise = AddTween<engine::TweenPosition>(ok, 0.35f, &engine::ease::OutBack);
    okRise.from = {0.0f, 40.0f, 0.0f};
    okRise.to = {0.0f, 120.0f, 0.0f};
    play._ok = &okRise;

    engine::Node& timeout = AddBanner(view, "TimeOut", {0.0f, 60.0f, 0.0f}, {520.0f, 120.0f}, kSignDepth + 2);
    AddCaption(timeout, "Text", {0.0f, kSkinPixel * 0.5f, 0.0f}, text_keys::kPlayTimeOut, 48,
               DialogSkin::HIGHLIGHT, 2);
    auto& slam = AddTween<engine::TweenScale>(timeout, 0.3f, &engine::ease::OutBack);
    slam.from = {0.3f, 0.3f};
    slam.to = {1.0f, 1.0f};
    play._timeout = &timeout;

    engine::Node& number = AddNode(view, "StartStackScore", {0.0f, 250.0f, 0.0f});
    screen_kit::AddPanel(number, kSignDepth + 1);
    engine::Label& big = AddLabel(number, 48, DialogSkin::HIGHLIGHT, 1);
    big.SetText("1");
    AddPicture(AddNode(number, "Back", {0.0f, -kSkinPixel * 0.25f, 0.0f}), ui_sprites::kBanner,
               {150.0f, 64.0f}, 0)
        .pixelSize = kSkinPixel * 0.5f;
    auto& numberScale = AddTween<engine::TweenScale>(number, 0.35f, &engine::ease::OutBack);
    numberScale.from = {4.0f, 4.0f};
    numberScale.to = {2.0f, 2.0f};
    auto& numberRise = AddTween<engine::TweenPosition>(number, 0.35f, &engine::ease::OutQuad);
    numberRise.from = {0.0f, 200.0f, 0.0f};
    numberRise.to = {0.0f, 250.0f, 0.0f};
    number.SetActive(false);
    play._startStackScore = &big;

    engine::Node& myBurger =
        AddBanner(view, "StartMyBurger", {0.0f, 250.0f, 0.0f}, {520.0f, 110.0f}, kSignDepth + 1);
    AddCaption(myBurger, "Text", {0.0f, kSkinPixel * 0.5f, 0.0f}, text_keys::kPlayStartMyBurger, 32, kInk, 2);
    AddTween<engine::TweenScale>(myBurger, 0.35f, &engine::ease::OutBack).from = {0.3f, 0.3f};
    auto& myRise = AddTween<engine::TweenPosition>(myBurger, 0.35f, &engine::ease::OutQuad);
    myRise.from = {0.0f, 200.0f, 0.0f};
    myRise.to = {0.0f, 250.0f, 0.0f};
    play._startMyBurger = &myBurger;
}

void BuildOverlays(engine::Node& root, Scene_Play& play) {
    engine::Node& clear = AddNode(root, "GameClear", {0.0f, 120.0f, 0.0f});
    screen_kit::AddPanel(clear, kOverlayDepth);
    // The leave button comes first: it is the child shown after two seconds.
    engine::Button& leave =
        DialogSkin::AddButton(clear, "LeaveButton", {0.0f, -160.0f}, DialogSkin::ButtonLook::Primary,
                              text_keys::kPlayTapToContinue, 3);
    leave.onClick.Add([cb = Callback::Of<&Scene_Play::OnGameClear>(&play)] { cb(); });
    DialogSkin::AddVeil(clear, 0).GetNode().position = {0.0f, -120.0f, 0.0f};
    AddPicture(AddNode(clear, "Banner"), ui_sprites::kBanner, {560.0f, 130.0f}, 1);
    AddCaption(clear, "Title", {0.0f, kSkinPixel * 0.5f, 0.0f}, text_keys::kPlayGameClear, 48, kToasted, 2);
    AddCaption(clear, "Message", {0.0f, -70.0f, 0.0f}, text_keys::kPlayGameClearMessage, 32, kCream, 2);
    AddTween<engine::TweenScale>(clear, 0.4f, &engine::ease::OutBack).from = {0.3f, 0.3f};
    auto& clearRise = AddTween<engine::TweenPosition>(clear, 0.4f, &engine::ease::OutQuad);
    clearRise.from = {0.0f, 60.0f, 0.0f};
    clearRise.to = {0.0f, 120.0f, 0.0f};
    clear.SetActive(false);
    play._gameClear = &clear;

    engine::Node& restart = AddNode(root, "Restart");
    screen_kit::AddPanel(restart, kOverlayDepth);
    DialogSkin::AddVeil(restart, 0);
    DialogSkin::AddButton(restart, "ResumeButton", {0.0f, 0.0f}, DialogSkin::ButtonLook::Primary,
                          text_keys::kPlayResume, 2)
        .onClick.Add([cb = Callback::Of<&Scene_Play::OnClick_Restart>(&play)] { cb(); });
    restart.SetActive(false);
    play._uiRestart = &restart;

    play._uiContinue = &ContinuePauseLayout::BuildContinue(root, kOverlayDepth + 1).GetNode();
    UI_Pause& pause = ContinuePauseLayout::BuildPause(root, kOverlayDepth + 2);
    pause.setPlaying = ContinueCallback::Of<&Scene_Play::SetIsNowPlaying>(&play);
    play._uiPause = &pause;

    engine::Node& closing = AddNode(root, "Closing");
    screen_kit::AddPanel(closing, kOverlayDepth + 5);
    screen_kit::AddPlain(closing, kCanvas, Color{kInk.r, kInk.g, kInk.b, 0.8f}, 0).raycastTarget = true;
    AddTween<engine::TweenAlpha>(closing, 0.3f).from = 0.0f;
    closing.SetActive(false);
    play._999 = &closing;
}

}  // namespace

void Scene_Play::BuildScene(engine::Scene& scene) {
    engine::Node& root = scene.Root().AddChild("PlayRoot");
    root.AddComponent<engine::UiRoot>();
    screen_kit::AddPanel(root, kFieldDepth);
    auto& play = root.AddComponent<Scene_Play>();
    play._matchColor = kUsed;
    play._matchFailColor = kFailed;
    play._barMissColor = kSauceRed;
    play._barCautionColor = kWarning;

    engine::Node& view = AddNode(root, "View");
    view.AddComponent<ShakeView>();
    screen_kit::AddPlain(AddNode(view, "Background"), {kCanvas.x + 40.0f, kCanvas.y + 40.0f}, kCream, -10);
    BuildHud(view, play);
    play._completeStack = &BuildStack(view, "Order", -kStackX, text_keys::kPlayOrder);
    play._nowStack = &BuildStack(view, "Building", kStackX, text_keys::kPlayCooking);
    BuildBoard(view, play);
    BuildEffects(view, play);
    BuildSigns(view, play);
    BuildOverlays(root, play);
}

}  // namespace bunstack

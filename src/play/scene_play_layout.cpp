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
#include "ui_kit/screen_kit.hpp"

#include <string>

namespace bunstack {

namespace {

using namespace screen_kit;
using engine::Color;
using engine::Vec2;
using palette::kInk;

// Panel depths: the play field, then the signs over it, then the overlays.
constexpr int kFieldDepth = 0;
// Field panels use 0 and 1, effects 10, banners and start signs 11, the time-out 12. A sign added
// with a larger offset must still stay below kOverlayDepth.
constexpr int kSignDepth = 10;
// The cleared-game sign and Resume sit at 20, the continue offer at 21, the pause panel at 22 and
// the closing curtain at 25, so a later stage of the game covers an earlier one.
constexpr int kOverlayDepth = 20;

// The field under everything, a little larger than the canvas so a shake
// shows no edge.
constexpr Vec2 kBackgroundSize{engine::kCanvasSize.x + 40.0f, engine::kCanvasSize.y + 40.0f};
// Tile states: used tiles greyed, a wrong tap red.
constexpr Color kUsed{0.45f, 0.42f, 0.4f, 0.75f};
constexpr Color kFailed{0.95f, 0.35f, 0.3f, 1.0f};

// Time bar: the frame flashes (_bar), the fill drains (_timer) over the
// part just lost (_missBar), three art pixels inside the frame.
constexpr float kTimeBarY = 596.0f;
constexpr Vec2 kTimeBarSize{660.0f, 44.0f};
constexpr float kTimeBarBorder = 3.0f * kPixel;
constexpr Vec2 kTimeFillSize{kTimeBarSize.x - 2.0f * kTimeBarBorder, kTimeBarSize.y - 2.0f * kTimeBarBorder};
// With the pivot on the left edge a sprite is drawn to the right of its node, so BuildTimeBar puts
// the fill nodes half a fill width left of the bar's centre.
constexpr Vec2 kDrainPivot{0.0f, 0.5f};  // the fills drain towards the left end
constexpr float kCautionBlinkSeconds = 0.3f;

// The line under the bar: the burger number, or Cooking, and pause.
constexpr float kHudY = 532.0f;
constexpr float kStageX = -60.0f;
// Both labels are left-aligned, so the word has 20 - (-60) = 80 units before it runs into the
// number. A longer translation needs this moved.
constexpr float kStageCountX = 20.0f;
constexpr Vec2 kPauseAt{300.0f, kHudY};
constexpr IconButtonLook kPauseLook{.face = ui_sprites::kButtonRound,
                                    .size = {80.0f, 80.0f},
                                    .iconAt = {0.0f, kPixel / 2},
                                    .iconScale = kIconPixel};

// The two stack views in their frames, their layers twice the stack's units.
constexpr float kStackX = 172.0f;
constexpr float kStackFrameY = 252.0f;
// Centred on y 252, the frame spans 42 to 462, which puts the caption at 252 + 210 + 22 = 484,
// under the HUD line at 532.
constexpr Vec2 kStackFrameSize{320.0f, 420.0f};
constexpr float kStackCaptionAbove = 22.0f;
constexpr float kStackY = 214.0f;  // where a view's local origin sits
constexpr float kStackClipInset = 6.0f * kPixel;
constexpr float kStackScale = 2.0f;
constexpr int kStackPool = 40;
constexpr float kStackScrollSeconds = 0.35f;
// The flash on a layer just revealed, over every layer.
constexpr Vec2 kLayerFlashSize{110.0f, 20.0f};

// The large tile with the next layer, and the board: tile 0 anchors it and
// Initialize_Tiles lays out the rest.
struct TileLook {
    float frame;
    float pictureScale;
};
constexpr Vec2 kNextAt{0.0f, -72.0f};
constexpr Vec2 kNextCaptionAt{-150.0f, 0.0f};
constexpr TileLook kMatchTileLook{144.0f, 7.0f};
constexpr int kBoardTiles = 16;
// Centre of tile 0, not a corner of the board: with a 96 unit frame that tile spans x -198 to -102
// and y -234 to -138.
constexpr Vec2 kBoardOrigin{-150.0f, -186.0f};
constexpr TileLook kBoardTileLook{96.0f, 5.0f};
constexpr Vec2 kTileFoodAt{0.0f, kPixel / 2};
// The glow over a board that comes in new.
constexpr Vec2 kTileRefreshSize{26.0f * kPixel, 26.0f * kPixel};
constexpr float kTileRefreshSeconds = 0.4f;
constexpr float kTileRefreshFrom = 0.8f;
constexpr float kTileRefreshTo = 1.25f;
// The tutorial hand bobbing over the tile to tap.
constexpr Vec2 kHandSize{16.0f * kPixel, 19.0f * kPixel};
constexpr Vec2 kHandPivot{0.45f, 0.95f};
constexpr float kHandBobSeconds = 0.45f;

// Effects: the burst on a tapped tile, the red wash of a miss.
constexpr Vec2 kTouchSize{120.0f, 120.0f};
constexpr float kTouchSeconds = 0.3f;
constexpr float kTouchFrom = 0.6f;
constexpr float kTouchTo = 1.4f;
constexpr float kMissAlpha = 0.35f;
// The wash starts 6% larger than the canvas and shrinks to exactly its size. A value below 1 would
// show the canvas edges during the punch.
constexpr float kMissPunch = 1.06f;

// Signs over the field: a banner rises in for a paid or finished burger, the
// time-out slams in, the next burger's number or the custom burger's title
// drops in from above.
constexpr float kSignSeconds = 0.35f;
constexpr Vec2 kBannerSize{420.0f, 96.0f};
constexpr float kBannerY = 120.0f;
constexpr float kBannerRiseFrom = 40.0f;
constexpr Vec2 kBannerTextAt{0.0f, kPixel / 2};
constexpr Vec2 kCoinTextAt{24.0f, kPixel / 2};
constexpr Vec2 kCoinAt{-150.0f, kPixel / 2};
constexpr Vec2 kCoinSize{56.0f, 56.0f};
constexpr Vec2 kTimeOutAt{0.0f, 60.0f};
constexpr Vec2 kTimeOutSize{520.0f, 120.0f};
constexpr float kTimeOutSeconds = 0.3f;
constexpr float kTimeOutFrom = 0.3f;
constexpr float kStartY = 250.0f;
constexpr float kStartFromY = 200.0f;
constexpr Vec2 kNumberBackAt{0.0f, -kPixel / 4};
constexpr Vec2 kNumberBackSize{150.0f, 64.0f};
constexpr float kNumberScaleFrom = 4.0f;
constexpr float kNumberScaleTo = 2.0f;
constexpr Vec2 kMyBurgerTitleSize{520.0f, 110.0f};
constexpr float kMyBurgerPopFrom = 0.3f;

// The cleared game: a banner with its message and, two seconds on, the
// button that leaves; then Resume alone, and the closing curtain.
constexpr float kClearY = 120.0f;
constexpr float kClearFromY = 60.0f;
constexpr float kClearSeconds = 0.4f;
constexpr float kClearPopFrom = 0.3f;
// Relative to the sign, whose resting height is 120, so the button ends up at y -40 on the canvas.
constexpr Vec2 kLeaveAt{0.0f, -160.0f};
constexpr Vec2 kClearBannerSize{560.0f, 130.0f};
constexpr Vec2 kClearTitleAt{0.0f, kPixel / 2};
// The banner is 130 high, so its lower edge is 65 below the centre and the message straddles that
// edge.
constexpr Vec2 kClearMessageAt{0.0f, -70.0f};
constexpr float kClosingAlpha = 0.8f;
constexpr float kClosingSeconds = 0.3f;

// A sign's way in: from (0, fromY) to (0, toY).
engine::TweenPosition& AddRise(engine::Node& node, float seconds, engine::EaseCurve curve, float fromY,
                               float toY) {
    // The tween is added stopped, so whoever activates the sign also has to start it. Both ends
    // have x and z at 0: a node placed off the vertical axis would jump to the centre once the
    // tween runs.
    auto& rise = AddStoppedTween<engine::TweenPosition>(node, seconds, curve);
    rise.from = {0.0f, fromY, 0.0f};
    rise.to = {0.0f, toY, 0.0f};
    return rise;
}

// A banner across the field on a panel of its own, hidden until shown.
engine::Node& AddBanner(engine::Node& parent, const std::string& name, Vec2 at, Vec2 size, int depth) {
    // The background goes on the banner node itself at depth 0, so callers give their contents a
    // higher depth. Children they add are the banner's first children, which the coin banner
    // depends on.
    engine::Node& banner = AddNode(parent, name, at);
    AddPanel(banner, depth);
    AddSliced(banner, ui_sprites::kBanner, size, 0);
    banner.SetActive(false);
    return banner;
}

// Frame, lost part and fill share one panel and are layered by depth 1, 2 and 3. The lost part
// therefore shows only where the fill above it has already drained away.
void BuildTimeBar(engine::Node& hud, Scene_Play& play) {
    engine::Node& bar = AddNode(hud, "TimeBar", {0.0f, kTimeBarY});
    AddSliced(bar, ui_sprites::kTimeBarFrame, kTimeBarSize, 1);
    // Only the starting colour is set here. The end colour is left open because this one bar has
    // both a miss and a caution colour, kept in Scene_Play.
    auto& flash = AddStoppedTween<engine::TweenColor>(bar, Scene_Play::CAUTION_SECONDS);
    flash.from = Color{};
    play._bar = &flash;

    // Cancels the left-edge pivot: the node sits at the fill's left end, and the full fill is
    // centred in the frame again.
    const Vec2 fillAt{-kTimeFillSize.x * 0.5f, 0.0f};
    engine::Node& miss = AddNode(bar, "Miss", fillAt);
    play._missBar = &AddFilled(miss, ui_sprites::kTimeBarMiss, kTimeFillSize, 2);
    play._missBar->pivot = kDrainPivot;
    miss.SetActive(false);

    engine::Node& fill = AddNode(bar, "Fill", fillAt);
    play._timer = &AddFilled(fill, ui_sprites::kTimeBarFill, kTimeFillSize, 3);
    play._timer->pivot = kDrainPivot;
    // No field points at this tween. It is reached through the node of _timer, so it has to stay
    // on the same node as the fill sprite.
    auto& caution = AddStoppedTween<engine::TweenColor>(fill, kCautionBlinkSeconds);
    caution.from = Color{};
    caution.to = palette::kWarning;
    caution.style = engine::Tweener::Style::PingPong;
}

void BuildHud(engine::Node& view, Scene_Play& play) {
    engine::Node& hud = AddNode(view, "Hud", {});
    BuildTimeBar(hud, play);

    play._stage =
        &AlignLeft(AddLocalizedText(hud, "Stage", text_keys::kPlayStage, {kStageX, kHudY}, kFont, kInk, 2));
    engine::Label& count =
        AlignLeft(AddText(hud, "StageCount", {kStageCountX, kHudY}, kFont, palette::kToasted, 2));
    count.SetText("1");
    play._stageCount = &count;
    // Cooking is centred on the same line as the burger number and would overlap it, so it starts
    // hidden and the two are meant to be shown in turn.
    engine::Label& cooking =
        AddLocalizedText(hud, "Cooking", text_keys::kPlayCooking, {0.0f, kHudY}, kFont, kInk, 2);
    cooking.GetNode().SetActive(false);
    play._cooking = &cooking.GetNode();

    // The callback keeps a pointer to play. That holds because play is a component of the root
    // node, an ancestor of this button.
    AddIconButton(hud, "PauseButton", kPauseAt, kPauseLook, ui_sprites::kIconPause, {}, 2)
        .onClick.Add(Callback::Of<&Scene_Play::OnClick_Pause>(&play));
}

// One stack view in its frame, clipped to the frame's inside.
BurgerStack& BuildStack(engine::Node& view, const std::string& name, float x, std::string_view captionKey) {
    // The holder carries only the x offset. Everything below it is laid out around x 0, so the two
    // stacks differ just in name, column and caption.
    engine::Node& holder = AddNode(view, name, {x, 0.0f});
    AddSliced(AddNode(holder, "Frame", {0.0f, kStackFrameY}), ui_sprites::kPanelInner, kStackFrameSize, 1);
    AddLocalizedText(holder, "Caption", captionKey,
                     {0.0f, kStackFrameY + kStackFrameSize.y * 0.5f + kStackCaptionAbove}, kFont, kInk, 2);

    engine::Node& clip = AddNode(holder, "Clip", {0.0f, kStackY});
    // The clip rectangle is local to the clip node, which sits at kStackY, so the frame's lower
    // edge is converted: 252 - 210 - 214 = -172, plus the inset. Moving kStackY thus shifts the
    // layers' origin but leaves the visible window in place.
    const float bottom = kStackFrameY - kStackFrameSize.y * 0.5f + kStackClipInset - kStackY;
    // The panel is one step above the field so that the clipped layers draw over their frame,
    // which belongs to the field's panel.
    AddPanel(clip, kFieldDepth + 1).clip =
        engine::Rect{-kStackFrameSize.x * 0.5f + kStackClipInset, bottom,
                     kStackFrameSize.x - 2.0f * kStackClipInset, kStackFrameSize.y - 2.0f * kStackClipInset};

    engine::Node& stackNode = AddNode(clip, "Stack", {});
    // The scale is applied below the clip node, so it enlarges the layers and leaves the clip
    // rectangle in canvas units.
    stackNode.scale = {kStackScale, kStackScale};
    auto& stack = stackNode.AddComponent<BurgerStack>();
    // A separate node for the layers lets the whole burger scroll without touching the stack's own
    // position. Scrolling is in unscaled stack units: a move of 10 shows as 20 on the canvas.
    engine::Node& burger = AddNode(stackNode, "Burger", {});
    AddStoppedTween<engine::TweenPosition>(burger, kStackScrollSeconds, &engine::ease::OutQuad);
    stack._burger = &burger;
    // The slots are created once and hidden, with slot k at _stack[k]. A stack has 40 sprites to
    // work with, so a burger with more layers needs a larger kStackPool.
    for (int k = 0; k < kStackPool; ++k) {
        engine::Node& slot = AddNode(burger, "Layer" + std::to_string(k), {});
        stack._stack.emplace_back(&slot.AddComponent<engine::Sprite>());
        slot.SetActive(false);
    }
    // The flash is a child of the burger, so it scrolls with the layers. Its depth, 40 + 10 = 50,
    // is derived from the pool size and keeps its headroom when the pool grows.
    stack._effect = &AddLayerFlash(burger, kLayerFlashSize, kStackPool + 10);
    return stack;
}

// Serves both the large tile and the board. The food sprite gets no picture here; the tile stays
// an empty frame until it is given a layer.
UI_Tile& BuildTile(engine::Node& parent, const std::string& name, Vec2 at, const TileLook& look,
                   bool pressable) {
    engine::Node& node = AddNode(parent, name, at);
    auto& tile = node.AddComponent<UI_Tile>();
    engine::Sprite& frame = AddSliced(node, ui_sprites::kTileFrame, {look.frame, look.frame}, 2);
    tile._frame = &frame;
    // The large tile only displays, so it neither catches touches nor gets a button. Code that
    // goes through _button must allow for a tile without one.
    if (pressable) {
        frame.raycastTarget = true;
        tile._button = &node.AddComponent<engine::NoTweenTargetButton>();
    }
    tile._sprite = &AddNode(node, "Food", kTileFoodAt).AddComponent<engine::Sprite>();
    tile._sprite->depth = 3;
    tile.pictureScale = look.pictureScale;
    return tile;
}

void BuildBoard(engine::Node& view, Scene_Play& play) {
    engine::Node& next = AddNode(view, "Next", kNextAt);
    AddLocalizedText(next, "Caption", text_keys::kPlayNext, kNextCaptionAt, kFont, kInk, 2);
    play._matchTile = &BuildTile(next, "MatchTile", {}, kMatchTileLook, false);

    engine::Node& board = AddNode(view, "Board", {});
    for (int k = 0; k < kBoardTiles; ++k) {
        // Tiles 1 to 15 are stacked at the board's own origin for now, so the board is not usable
        // before Initialize_Tiles has run.
        const Vec2 at = k == 0 ? kBoardOrigin : Vec2{};
        // The position in _tiles is the board index and matches the node name: Tile5 is _tiles[5].
        play._tiles.emplace_back(&BuildTile(board, "Tile" + std::to_string(k), at, kBoardTileLook, true));
    }

    engine::Node& refresh = AddNode(board, "TileEffect", {});
    // Depth 5 puts the glow over the tiles' frames (2) and food (3) but under the tutorial hand
    // (8).
    AddPicture(refresh, ui_sprites::kEffectTileRefresh, kTileRefreshSize, 5);
    auto& glow = AddStoppedTween<engine::TweenColor>(refresh, kTileRefreshSeconds);
    glow.from = Color{};
    glow.to = palette::kTransparent;
    // Fade and growth share one duration, so the glow is fully transparent when it reaches its
    // largest size. Change the two together. _tileEffect holds only the node, and both tweens on
    // it need starting.
    auto& swell = AddStoppedTween<engine::TweenScale>(refresh, kTileRefreshSeconds, &engine::ease::OutQuad);
    swell.from = {kTileRefreshFrom, kTileRefreshFrom};
    swell.to = {kTileRefreshTo, kTileRefreshTo};
    refresh.SetActive(false);
    play._tileEffect = &refresh;

    engine::Node& hand = AddNode(board, "TutoHand", {});
    AddPicture(hand, ui_sprites::kTutorialHand, kHandSize, 8).pivot = kHandPivot;
    // The ends of the bob stay unset because they depend on the tile pointed at, and most tiles
    // have no final position yet. Set from and to before starting it.
    auto& bob = AddStoppedTween<engine::TweenPosition>(hand, kHandBobSeconds, &engine::ease::InOutQuad);
    bob.style = engine::Tweener::Style::PingPong;
    hand.SetActive(false);
    play._tutoHand = &bob;
}

void BuildEffects(engine::Node& view, Scene_Play& play) {
    engine::Node& touch = AddNode(view, "TouchEffect", {});
    AddPanel(touch, kSignDepth);
    AddPicture(touch, ui_sprites::kEffectTouch, kTouchSize, 0);
    // The burst grows from 120 x 0.6 = 72 to 120 x 1.4 = 168 units, from inside a 96 unit tile to
    // well beyond it.
    AddBurst(touch, kTouchSeconds, {kTouchFrom, kTouchFrom}, {kTouchTo, kTouchTo});
    touch.SetActive(false);
    play._touchEffect = &touch;

    engine::Node& miss = AddNode(view, "MissEffect", {});
    AddPanel(miss, kSignDepth);
    AddPlain(miss, engine::kCanvasSize, palette::kSauceRed.WithAlpha(kMissAlpha), 0);
    // Uses the controller's own constant so that the effect and the sequence timing it stay in
    // step. MISS_FLASH_HOLD counts from the start of the flash, so it should stay longer than this
    // fade-in.
    auto& flash = AddStoppedTween<engine::TweenAlpha>(miss, Scene_Play::MISS_FLASH_IN);
    flash.from = 0.0f;
    flash.to = 1.0f;
    auto& punch = AddStoppedTween<engine::TweenScale>(miss, Scene_Play::MISS_FLASH_IN);
    punch.from = {kMissPunch, kMissPunch};
    punch.to = {1.0f, 1.0f};
    miss.SetActive(false);
    play._missEffect = &miss;
}

void BuildBanners(engine::Node& view, Scene_Play& play) {
    engine::Node& coin = AddBanner(view, "GetCoin", {0.0f, kBannerY}, kBannerSize, kSignDepth + 1);
    // Has to be created before the coin picture: _getCoin expects the label on the banner's first
    // child.
    AddText(coin, "Text", kCoinTextAt, kFont, kInk, 2).SetText("coin");
    AddPicture(AddNode(coin, "Coin", kCoinAt), ui_sprites::kCoin, kCoinSize, 2);
    // The field holds the tween, and the banner is reached as the tween's node. OutBack carries
    // the banner slightly past its resting height of 120 before it settles there.
    play._getCoin = &AddRise(coin, kSignSeconds, &engine::ease::OutBack, kBannerRiseFrom, kBannerY);

    engine::Node& ok = AddBanner(view, "Ok", {0.0f, kBannerY}, kBannerSize, kSignDepth + 1);
    AddLocalizedText(ok, "Text", text_keys::kPlayComplete, kBannerTextAt, kFont, kInk, 2);
    play._ok = &AddRise(ok, kSignSeconds, &engine::ease::OutBack, kBannerRiseFrom, kBannerY);

    // One panel depth above the coin and complete banners, so a time-out stays readable if one of
    // them is still up.
    engine::Node& timeout = AddBanner(view, "TimeOut", kTimeOutAt, kTimeOutSize, kSignDepth + 2);
    AddLocalizedText(timeout, "Text", text_keys::kPlayTimeOut, kBannerTextAt, kFontLarge, palette::kHighlight,
                     2);
    auto& slam = AddStoppedTween<engine::TweenScale>(timeout, kTimeOutSeconds, &engine::ease::OutBack);
    slam.from = {kTimeOutFrom, kTimeOutFrom};
    slam.to = {1.0f, 1.0f};
    play._timeout = &timeout;
}

void BuildStartSigns(engine::Node& view, Scene_Play& play) {
    engine::Node& number = AddNode(view, "StartStackScore", {0.0f, kStartY});
    AddPanel(number, kSignDepth + 1);
    // The label sits on the sign's own node and its backing on a child. Depth decides the order
    // within the panel, so the child at 0 still draws behind the label at 1.
    engine::Label& big = number.AddComponent<engine::Label>();
    big.SetFontSize(kFontLarge);
    big.color = palette::kHighlight;
    big.depth = 1;
    big.alignment = engine::Label::Align::Center;
    big.SetText("1");
    // The sign ends at scale 2, which makes the 150 x 64 backing 300 x 128 on the canvas. Halving
    // the art pixel here cancels that scale, so its border matches the other banners. It has to
    // follow kNumberScaleTo.
    AddSliced(AddNode(number, "Back", kNumberBackAt), ui_sprites::kBanner, kNumberBackSize, 0).pixelSize =
        kPixel / 2;
    auto& grow = AddStoppedTween<engine::TweenScale>(number, kSignSeconds, &engine::ease::OutBack);
    grow.from = {kNumberScaleFrom, kNumberScaleFrom};
    grow.to = {kNumberScaleTo, kNumberScaleTo};
    // Runs beside the scale tween on the same node for the same time. The returned reference is
    // not kept, so both tweens are found through the node of _startStackScore.
    AddRise(number, kSignSeconds, &engine::ease::OutQuad, kStartFromY, kStartY);
    number.SetActive(false);
    play._startStackScore = &big;

    engine::Node& myBurger =
        AddBanner(view, "StartMyBurger", {0.0f, kStartY}, kMyBurgerTitleSize, kSignDepth + 1);
    AddLocalizedText(myBurger, "Text", text_keys::kPlayStartMyBurger, kBannerTextAt, kFont, kInk, 2);
    auto& pop = AddStoppedTween<engine::TweenScale>(myBurger, kSignSeconds, &engine::ease::OutBack);
    pop.from = {kMyBurgerPopFrom, kMyBurgerPopFrom};
    AddRise(myBurger, kSignSeconds, &engine::ease::OutQuad, kStartFromY, kStartY);
    play._startMyBurger = &myBurger;
}

// Hangs under the root, not the shaking view. Its panel layers the veil at 0, the banner at 1, the
// texts at 2 and the button at 3, so the creation order is free to serve the child lookup.
void BuildGameClear(engine::Node& root, Scene_Play& play) {
    engine::Node& clear = AddNode(root, "GameClear", {0.0f, kClearY});
    AddPanel(clear, kOverlayDepth);
    // The leave button comes first: it is the child shown after two seconds.
    AddDialogButton(clear, "LeaveButton", kLeaveAt, ButtonLook::Primary, text_keys::kPlayTapToContinue, 3)
        .onClick.Add(Callback::Of<&Scene_Play::OnGameClear>(&play));
    // The veil is a child of a sign resting at y 120, so the opposite offset brings it back to the
    // canvas centre: 120 - 120 = 0. Being derived from kClearY, it follows when the sign is moved.
    AddVeil(clear, 0).GetNode().position = {0.0f, -kClearY, 0.0f};  // over the whole canvas
    AddSliced(AddNode(clear, "Banner", {}), ui_sprites::kBanner, kClearBannerSize, 1);
    AddLocalizedText(clear, "Title", text_keys::kPlayGameClear, kClearTitleAt, kFontLarge, palette::kToasted,
                     2);
    AddLocalizedText(clear, "Message", text_keys::kPlayGameClearMessage, kClearMessageAt, kFont,
                     palette::kCream, 2);
    auto& pop = AddStoppedTween<engine::TweenScale>(clear, kClearSeconds, &engine::ease::OutBack);
    pop.from = {kClearPopFrom, kClearPopFrom};
    AddRise(clear, kClearSeconds, &engine::ease::OutQuad, kClearFromY, kClearY);
    clear.SetActive(false);
    play._gameClear = &clear;
}

// These nodes go directly under the root, so a camera shake moves the field and its signs while
// dialogs and their buttons stay still.
void BuildOverlays(engine::Node& root, Scene_Play& play) {
    BuildGameClear(root, play);

    engine::Node& restart = AddNode(root, "Restart", {});
    AddPanel(restart, kOverlayDepth);
    AddVeil(restart, 0);
    AddDialogButton(restart, "ResumeButton", {}, ButtonLook::Primary, text_keys::kPlayResume, 2)
        .onClick.Add(Callback::Of<&Scene_Play::OnClick_Restart>(&play));
    restart.SetActive(false);
    play._uiRestart = &restart;

    play._uiContinue = &ContinuePauseLayout::BuildContinue(root, kOverlayDepth + 1).GetNode();
    UI_Pause& pause = ContinuePauseLayout::BuildPause(root, kOverlayDepth + 2);
    // The pause panel switches play on and off through this callback and so needs no knowledge of
    // Scene_Play.
    pause.setPlaying = ContinueCallback::Of<&Scene_Play::SetIsNowPlaying>(&play);
    play._uiPause = &pause;

    engine::Node& closing = AddNode(root, "Closing", {});
    AddPanel(closing, kOverlayDepth + 5);
    // As a raycast target the curtain catches touches, so the buttons beneath cannot be pressed
    // while the next screen is on its way.
    AddPlain(closing, engine::kCanvasSize, kInk.WithAlpha(kClosingAlpha), 0).raycastTarget = true;
    AddStoppedTween<engine::TweenAlpha>(closing, kClosingSeconds).from = 0.0f;
    closing.SetActive(false);
    // Despite its name, the field holds the closing curtain.
    play._999 = &closing;
}

}  // namespace

void Scene_Play::BuildScene(engine::Scene& scene) {
    engine::Node& root = scene.Root().AddChild("PlayRoot");
    root.AddComponent<engine::UiRoot>();
    AddPanel(root, kFieldDepth);
    // Added before any of the builders run, because they store their nodes in its fields and bind
    // button callbacks to it.
    auto& play = root.AddComponent<Scene_Play>();
    play._matchColor = kUsed;
    play._matchFailColor = kFailed;
    play._barMissColor = palette::kSauceRed;
    play._barCautionColor = palette::kWarning;

    // Whatever should move with a shake belongs under this node. ShakeView takes the position it
    // finds at Start as the rest position and offsets from there.
    engine::Node& view = AddNode(root, "View", {});
    view.AddComponent<ShakeView>();
    // Depth -10 keeps the background behind the other widgets of the field panel. It reaches 20
    // units past the canvas on each side, the margin that a shake can use up.
    AddPlain(AddNode(view, "Background", {}), kBackgroundSize, palette::kCream, -10);
    BuildHud(view, play);
    // With columns at -172 and 172 and frames 320 wide, the inner edges lie at -12 and 12, which
    // leaves a gap of 24 units. A wider frame needs a larger kStackX.
    play._completeStack = &BuildStack(view, "Order", -kStackX, text_keys::kPlayOrder);
    play._nowStack = &BuildStack(view, "Building", kStackX, text_keys::kPlayCooking);
    BuildBoard(view, play);
    BuildEffects(view, play);
    BuildBanners(view, play);
    BuildStartSigns(view, play);
    BuildOverlays(root, play);
}

}  // namespace bunstack

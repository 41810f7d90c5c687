// Layout of the game over screen: the results up top, the character in the
// middle, the coin bars, then Retry and the row of Home, Characters and Rate.

#include "characters/character_animation_helper.hpp"
#include "characters/character_figure_layout.hpp"
#include "core/callbacks.hpp"
#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "results/frame_color_label.hpp"
#include "results/scene_game_over.hpp"
#include "ui_kit/screen_kit.hpp"

#include <string>
#include <string_view>

namespace bunstack {

namespace {

using namespace screen_kit;
using palette::kHighlight;
using palette::kInk;

// A new record: "NEW RECORD" in tomato red, the best score blinking to gold.
constexpr engine::Color kRecord = palette::kTomato;
constexpr engine::Color kBlinkTo = palette::kRecordGold;
// Sets both the speed and the length of a blink: each step lasts 1/6 second, so the label's own
// colour holds for 6 steps, about a second, and then gold for 5, about 0.83 seconds.
constexpr int kBlinkFramerate = 6;

constexpr engine::Vec2 kTitleAt{0.0f, 540.0f};
constexpr engine::Vec2 kTitleSize{440.0f, 96.0f};
constexpr engine::Vec2 kTitleCaptionAt{0.0f, kPixel};
constexpr engine::Vec2 kResultsAt{0.0f, 340.0f};
// Centred on y 340, the panel reaches from 490 down to 190. The score caption, score, best row and
// record caption below all have their centres inside that span.
constexpr engine::Vec2 kResultsSize{560.0f, 300.0f};
constexpr engine::Vec2 kScoreCaptionAt{0.0f, 440.0f};
constexpr engine::Vec2 kScoreAt{0.0f, 372.0f};
constexpr engine::Vec2 kBestRowAt{0.0f, 290.0f};
constexpr engine::Vec2 kBestNewAt{0.0f, 236.0f};
constexpr engine::Vec2 kCharacterAt{0.0f, -50.0f};
constexpr float kCharacterScale = 7.0f;
constexpr float kBarY = -120.0f;
constexpr engine::Vec2 kCoinBarSize{400.0f, 80.0f};
// Insets from the bar's edges: the total is measured from the right edge, the icon and caption
// from the left, so one builder serves both bar widths.
constexpr float kCoinBarTotalIn = 24.0f;
constexpr float kCoinBarIconIn = 44.0f;
constexpr float kCoinBarCaptionIn = 84.0f;
// The bar spans x -276 to 44 and the button beside it 60 to 308, which leaves a gap of 16.
// Changing either width means moving one of them.
constexpr engine::Vec2 kAdsBarAt{-116.0f, kBarY};
constexpr engine::Vec2 kAdsBarSize{320.0f, 80.0f};
constexpr engine::Vec2 kAdsButtonAt{184.0f, kBarY};
// In these looks a member that is not named keeps its default from IconButtonLook, and the named
// ones must stay in the order the struct declares them.
constexpr IconButtonLook kAdsLook{.face = ui_sprites::kButtonPrimary,
                                  .size = {248.0f, 88.0f},
                                  .iconAt = {-94.0f, 2.0f},
                                  .iconScale = kIconPixel,
                                  .captionAt = {30.0f, kPixel},
                                  .ink = kHighlight};
// Spans y -190 to -340, between the coin bars, which end at -160, and the row below, which starts
// at -346.
constexpr engine::Vec2 kRetryAt{0.0f, -265.0f};
constexpr IconButtonLook kRetryLook{.face = ui_sprites::kButtonPrimary,
                                    .size = {480.0f, 150.0f},
                                    .iconAt = {-150.0f, 4.0f},
                                    .iconScale = kPixel,
                                    .captionAt = {36.0f, 6.0f},
                                    .fontSize = kFontLarge,
                                    .ink = kHighlight};
// The row of Home, Characters and Rate.
constexpr float kRowY = -430.0f;
// From centre to centre: buttons 224 wide leave 12 between them, and the row reaches from -348 to
// 348.
constexpr float kRowApart = 236.0f;
constexpr IconButtonLook kRowLook{.face = ui_sprites::kButtonSecondary,
                                  .size = {224.0f, 168.0f},
                                  .iconAt = {0.0f, 28.0f},
                                  .iconScale = kPixel,
                                  .captionAt = {0.0f, -44.0f}};
// Measured from the button's centre. With half sizes of 112 and 84, the badge's centre lies 28 in
// from the right edge and 12 below the top.
constexpr engine::Vec2 kRowBadgeAt{84.0f, 72.0f};

// Blinks on a new record only; the screen switches it on.
void AddBlink(engine::Label& label) {
    auto& blink = label.GetNode().AddComponent<FrameColor_Label>();
    blink.framerate = kBlinkFramerate;
    // Taken from the label as it is now, so the label needs its final colour before this call.
    // _widget stays empty, which makes the blink colour the label on its own node.
    blink.from = label.color;
    blink.to = kBlinkTo;
    blink.SetEnabled(false);
}

void BuildResults(engine::Node& screen, Scene_GameOver& over) {
    AddTitlePlate(screen, kTitleAt, kTitleSize, text_keys::kGameOverTitle, kFontLarge, kTitleCaptionAt, 2);

    AddSliced(AddNode(screen, "Results", kResultsAt), ui_sprites::kPanel, kResultsSize, 1);
    AddLocalizedText(screen, "ScoreCaption", text_keys::kGameOverScore, kScoreCaptionAt, kFont, kInk, 2);
    engine::Label& score = AddText(screen, "Score", kScoreAt, kFontHuge, kInk, 2);
    score.SetText("0");
    over._score = score;

    // PlaceBest sets x on the two labels relative to this node, so the row's centre is the pair's
    // centre. That is why both are created at no offset.
    engine::Node& row = AddNode(screen, "BestRow", kBestRowAt);
    // Left-aligned because PlaceBest treats a label's x as its left edge. The number below needs
    // the same.
    engine::Label& best =
        AlignLeft(AddLocalizedText(row, "Best", text_keys::kGameOverBest, {}, kFontLarge, kInk, 2));
    AddBlink(best);
    over._best = best;
    engine::Label& bestScore = AlignLeft(AddText(row, "BestScore", {}, kFontLarge, kInk, 2));
    bestScore.SetText("0");
    // CheckWiring asks for a blink on the number as well as on the caption, and Settle switches
    // the two together.
    AddBlink(bestScore);
    over._bestScore = bestScore;

    engine::Label& bestNew =
        AddLocalizedText(screen, "BestNew", text_keys::kGameOverNewRecord, kBestNewAt, kFont, kRecord, 2);
    // Starts hidden; Settle shows it when the score is a new best.
    bestNew.GetNode().SetActive(false);
    over._bestNew = bestNew.GetNode();
}

// A coin bar: its first child is the total, as the screen expects.
engine::Node& BuildCoinBar(engine::Node& screen, const std::string& name, engine::Vec2 at,
                           engine::Vec2 size) {
    engine::Node& bar = AddNode(screen, name, at);
    AddSliced(bar, ui_sprites::kPanelInner, size, 1);
    // Must be added before the icon and caption, since TotalOf reads the front child. In the bar
    // 400 wide the total ends at 200 - 24 = 176, the icon is centred at -156 and the caption
    // starts at -116.
    AlignRight(AddText(bar, "Total", {size.x / 2 - kCoinBarTotalIn, kPixel / 2}, kFontLarge, kInk, 2))
        .SetText("0");
    AddPixelPicture(bar, "CoinIcon", ui_sprites::kCoin, {-size.x / 2 + kCoinBarIconIn, 0.0f}, kPixel, 2);
    AlignLeft(AddLocalizedText(bar, "Caption", text_keys::kGameOverCoins,
                               {-size.x / 2 + kCoinBarCaptionIn, kPixel / 2}, kFont, kInk, 2));
    return bar;
}

void BuildCoins(engine::Node& screen, Scene_GameOver& over) {
    // The three bars overlap and are all built active. ShowCoinTotal leaves one of them on, so it
    // has to run before the screen makes sense.
    over._getCoinBar = BuildCoinBar(screen, "CoinBar", {0.0f, kBarY}, kCoinBarSize);
    over._getCoinAdsBar = BuildCoinBar(screen, "CoinAdsBar", kAdsBarAt, kAdsBarSize);
    over._getCoinRateBar = BuildCoinBar(screen, "CoinRateBar", {0.0f, kBarY}, kCoinBarSize);

    engine::Button& ads = AddIconButton(screen, "AdsButton", kAdsButtonAt, kAdsLook, ui_sprites::kIconVideo,
                                        text_keys::kGameOverFreeCoins, 10);
    // The callback is bound to the address of the screen component, which sits on the node these
    // buttons hang from.
    ads.onClick.Add(Callback::Of<&Scene_GameOver::OnClick_Ads>(&over));
    ads.GetNode().SetActive(false);  // shown when the offer is ready
    over._adsButton = ads.GetNode();
}

engine::Button& BuildRowButton(engine::Node& screen, const std::string& name, float x, std::string_view icon,
                               std::string_view captionKey) {
    return AddIconButton(screen, name, {x, kRowY}, kRowLook, icon, captionKey, 10);
}

void BuildButtons(engine::Node& screen, Scene_GameOver& over) {
    AddIconButton(screen, "PlayButton", kRetryAt, kRetryLook, ui_sprites::kIconPlay,
                  text_keys::kGameOverRetry, 10)
        .onClick.Add(Callback::Of<&Scene_GameOver::OnClick_Play>(&over));

    engine::Button& home =
        BuildRowButton(screen, "HomeButton", -kRowApart, ui_sprites::kIconHome, text_keys::kCommonHome);
    home.onClick.Add(Callback::Of<&Scene_GameOver::OnClick_Home>(&over));
    // The badge belongs to the Home button, but RefreshBadges drives it from an unplayed
    // best-burger replay and from news in the food book or among the player's own burgers.
    over._newMenu = AddNewBadge(home.GetNode(), kRowBadgeAt, 12);

    engine::Button& character = BuildRowButton(screen, "CharacterButton", 0.0f, ui_sprites::kIconCharacters,
                                               text_keys::kGameOverCharacters);
    character.onClick.Add(Callback::Of<&Scene_GameOver::OnClick_Character>(&over));
    // Lit by RefreshBadges when the coins cover the price from gotchaCoin.
    over._newCharacter = AddNewBadge(character.GetNode(), kRowBadgeAt, 12);

    engine::Button& rate =
        BuildRowButton(screen, "RateButton", kRowApart, ui_sprites::kIconStar, text_keys::kGameOverRate);
    rate.onClick.Add(Callback::Of<&Scene_GameOver::OnClick_Rate>(&over));
    // Kept so that OnClick_Rate can hide the button. The row's places are fixed, so Home and
    // Characters do not move when it goes.
    over._rateButton = rate.GetNode();
}

}  // namespace

void Scene_GameOver::BuildScene(engine::Scene& scene) {
    engine::Node& screen = scene.Root().AddChild("Screen");
    screen.AddComponent<engine::UiRoot>();
    screen.AddComponent<engine::Panel>();
    // Created before the parts, because each builder stores its nodes in this component or binds
    // its buttons to it. Between them they fill every reference that CheckWiring asks for.
    auto& over = screen.AddComponent<Scene_GameOver>();

    BuildResults(screen, over);
    over._character = CharacterFigureLayout::Build(screen, kCharacterAt, kCharacterScale, 3);
    BuildCoins(screen, over);
    BuildButtons(screen, over);
}

}  // namespace bunstack

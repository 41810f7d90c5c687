// Layout of the game over screen: the results up top, the character in the
// middle, the coin bars, then Retry and the row of Home, Characters and Rate.

#include "characters/character_animation_helper.hpp"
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
#include "ui_kit/dialog_skin.hpp"
#include "ui_kit/screen_kit.hpp"

#include <string>
#include <string_view>

namespace bunstack {

namespace {

using namespace screen_kit;

constexpr float kPixel = DialogSkin::PIXEL;
constexpr int kFont = DialogSkin::FONT_SIZE;
constexpr engine::Color kInk = DialogSkin::INK;
constexpr engine::Color kHighlight = DialogSkin::HIGHLIGHT;
constexpr engine::Color kRecord = engine::Color::Hex(0xE5483B);
constexpr engine::Color kBlinkTo = engine::Color::Hex(0xFFB000);
constexpr int kBlinkFramerate = 6;

constexpr engine::Vec2 kTitleAt{0.0f, 540.0f};
constexpr engine::Vec2 kTitleSize{440.0f, 96.0f};
constexpr engine::Vec2 kResultsAt{0.0f, 340.0f};
constexpr engine::Vec2 kResultsSize{560.0f, 300.0f};
constexpr engine::Vec2 kScoreCaptionAt{0.0f, 440.0f};
constexpr engine::Vec2 kScoreAt{0.0f, 372.0f};
constexpr engine::Vec2 kBestRowAt{0.0f, 290.0f};
constexpr engine::Vec2 kBestNewAt{0.0f, 236.0f};
constexpr engine::Vec2 kCharacterAt{0.0f, -50.0f};
constexpr engine::Vec2 kCharacterSize{32.0f * 7.0f, 36.0f * 7.0f};
constexpr float kBarY = -120.0f;
constexpr engine::Vec2 kCoinBarSize{400.0f, 80.0f};
constexpr engine::Vec2 kAdsBarAt{-116.0f, kBarY};
constexpr engine::Vec2 kAdsBarSize{320.0f, 80.0f};
constexpr engine::Vec2 kAdsButtonAt{184.0f, kBarY};
constexpr engine::Vec2 kAdsButtonSize{248.0f, 88.0f};
constexpr engine::Vec2 kRetryAt{0.0f, -265.0f};
constexpr engine::Vec2 kRetrySize{480.0f, 150.0f};
constexpr float kRowY = -430.0f;
constexpr float kRowApart = 236.0f;
constexpr engine::Vec2 kRowButtonSize{224.0f, 168.0f};
constexpr engine::Vec2 kRowIconAt{0.0f, 28.0f};
constexpr engine::Vec2 kRowCaptionAt{0.0f, -44.0f};
constexpr engine::Vec2 kRowBadgeAt{84.0f, 72.0f};
constexpr float kBadgeScale = 3.0f;

// Blinks on a new record only; the screen switches it on.
void AddBlink(engine::Label& label) {
    auto& blink = label.GetNode().AddComponent<FrameColor_Label>();
    blink.framerate = kBlinkFramerate;
    blink.from = label.color;
    blink.to = kBlinkTo;
    blink.SetEnabled(false);
}

// A label that starts at its node's x and grows to the right.
engine::Label& LeftAligned(engine::Label& label) {
    label.alignment = engine::Label::Align::Left;
    label.pivot = {0.0f, 0.5f};
    return label;
}

void BuildResults(engine::Node& screen, Scene_GameOver& over) {
    engine::Node& title = AddNode(screen, "Title", kTitleAt);
    AddSliced(title, ui_sprites::kPopupTitle, kTitleSize, 2);
    AddLocalizedText(title, "Caption", text_keys::kGameOverTitle, {0.0f, 4.0f}, kFont * 3 / 2, kHighlight, 3);

    AddSliced(AddNode(screen, "Results", kResultsAt), ui_sprites::kPanel, kResultsSize, 1);
    AddLocalizedText(screen, "ScoreCaption", text_keys::kGameOverScore, kScoreCaptionAt, kFont, kInk, 2);
    engine::Label& score = AddText(screen, "Score", kScoreAt, kFont * 3, kInk, 2);
    score.SetText("0");
    over._score = score;

    engine::Node& row = AddNode(screen, "BestRow", kBestRowAt);
    engine::Label& best =
        LeftAligned(AddLocalizedText(row, "Best", text_keys::kGameOverBest, {}, kFont * 3 / 2, kInk, 2));
    AddBlink(best);
    over._best = best;
    engine::Label& bestScore = LeftAligned(AddText(row, "BestScore", {}, kFont * 3 / 2, kInk, 2));
    bestScore.SetText("0");
    AddBlink(bestScore);
    over._bestScore = bestScore;

    engine::Label& bestNew =
        AddLocalizedText(screen, "BestNew", text_keys::kGameOverNewRecord, kBestNewAt, kFont, kRecord, 2);
    bestNew.GetNode().SetActive(false);
    over._bestNew = bestNew.GetNode();
}

void BuildCharacter(engine::Node& screen, Scene_GameOver& over) {
    engine::Node& node = AddNode(screen, "Character", kCharacterAt);
    auto& picture = node.AddComponent<engine::Sprite>();
    picture.pivot = {0.5f, 0.0f};  // stands on its feet
    picture.SetSize(kCharacterSize);
    picture.depth = 3;
    over._character = node.AddComponent<CharacterAnimationHelper>();
}

// A coin bar: its first child is the total, as the screen expects.
engine::Node& BuildCoinBar(engine::Node& screen, const std::string& name, engine::Vec2 at,
                           engine::Vec2 size) {
    engine::Node& bar = AddNode(screen, name, at);
    AddSliced(bar, ui_sprites::kPanelInner, size, 1);
    engine::Label& total = AddText(bar, "Total", {size.x / 2 - 24.0f, 2.0f}, kFont * 3 / 2, kInk, 2);
    total.alignment = engine::Label::Align::Right;
    total.pivot = {1.0f, 0.5f};
    total.SetText("0");
    AddPixelPicture(bar, "CoinIcon", ui_sprites::kCoin, {-size.x / 2 + 44.0f, 0.0f}, kPixel, 2);
    LeftAligned(AddLocalizedText(bar, "Caption", text_keys::kGameOverCoins, {-size.x / 2 + 84.0f, 2.0f},
                                 kFont, kInk, 2));
    return bar;
}

void BuildCoins(engine::Node& screen, Scene_GameOver& over) {
    over._getCoinBar = BuildCoinBar(screen, "CoinBar", {0.0f, kBarY}, kCoinBarSize);
    over._getCoinAdsBar = BuildCoinBar(screen, "CoinAdsBar", kAdsBarAt, kAdsBarSize);
    over._getCoinRateBar = BuildCoinBar(screen, "CoinRateBar", {0.0f, kBarY}, kCoinBarSize);

    engine::Button& ads =
        AddFaceButton(screen, "AdsButton", kAdsButtonAt, ui_sprites::kButtonPrimary, kAdsButtonSize, 10);
    AddPixelPicture(ads.GetNode(), "Icon", ui_sprites::kIconVideo, {-94.0f, 2.0f}, kPixel * 3 / 4, 11);
    AddLocalizedText(ads.GetNode(), "Caption", text_keys::kGameOverFreeCoins, {30.0f, 4.0f}, kFont,
                     kHighlight, 11);
    ads.onClick.Add(Callback::Of<&Scene_GameOver::OnClick_Ads>(&over));
    ads.GetNode().SetActive(false);  // shown when the offer is ready
    over._adsButton = ads.GetNode();
}

engine::Button& BuildRowButton(engine::Node& screen, const std::string& name, float x, std::string_view icon,
                               std::string_view captionKey) {
    engine::Button& button =
        AddFaceButton(screen, name, {x, kRowY}, ui_sprites::kButtonSecondary, kRowButtonSize, 10);
    AddPixelPicture(button.GetNode(), "Icon", icon, kRowIconAt, kPixel, 11);
    AddLocalizedText(button.GetNode(), "Caption", captionKey, kRowCaptionAt, kFont, kInk, 11);
    return button;
}

engine::Node& AddBadge(engine::Node& button) {
    return AddPixelPicture(button, "NewBadge", ui_sprites::kBadgeNew, kRowBadgeAt, kBadgeScale, 12).GetNode();
}

void BuildButtons(engine::Node& screen, Scene_GameOver& over) {
    engine::Button& retry =
        AddFaceButton(screen, "PlayButton", kRetryAt, ui_sprites::kButtonPrimary, kRetrySize, 10);
    AddPixelPicture(retry.GetNode(), "Icon", ui_sprites::kIconPlay, {-150.0f, 4.0f}, kPixel, 11);
    AddLocalizedText(retry.GetNode(), "Caption", text_keys::kGameOverRetry, {36.0f, 6.0f}, kFont * 3 / 2,
                     kHighlight, 11);
    retry.onClick.Add(Callback::Of<&Scene_GameOver::OnClick_Play>(&over));

    engine::Button& home =
        BuildRowButton(screen, "HomeButton", -kRowApart, ui_sprites::kIconHome, text_keys::kCommonHome);
    home.onClick.Add(Callback::Of<&Scene_GameOver::OnClick_Home>(&over));
    over._newMenu = AddBadge(home.GetNode());

    engine::Button& character = BuildRowButton(screen, "CharacterButton", 0.0f, ui_sprites::kIconCharacters,
                                               text_keys::kGameOverCharacters);
    character.onClick.Add(Callback::Of<&Scene_GameOver::OnClick_Character>(&over));
    over._newCharacter = AddBadge(character.GetNode());

    engine::Button& rate =
        BuildRowButton(screen, "RateButton", kRowApart, ui_sprites::kIconStar, text_keys::kGameOverRate);
    rate.onClick.Add(Callback::Of<&Scene_GameOver::OnClick_Rate>(&over));
    over._rateButton = rate.GetNode();
}

}  // namespace

void Scene_GameOver::BuildScene(engine::Scene& scene) {
    engine::Node& screen = scene.Root().AddChild("Screen");
    screen.AddComponent<engine::UiRoot>();
    screen.AddComponent<engine::Panel>();
    auto& over = screen.AddComponent<Scene_GameOver>();

    BuildResults(screen, over);
    BuildCharacter(screen, over);
    BuildCoins(screen, over);
    BuildButtons(screen, over);
}

}  // namespace bunstack

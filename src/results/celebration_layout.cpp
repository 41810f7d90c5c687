/*
 * Builds the node tree that a Celebration plays: a stamp with its ring and word, and a set of
 * confetti pieces. All tweens are added stopped and the root is left hidden, so nothing moves
 * until the node is shown and Celebration restarts them. Each piece takes its angle, distance,
 * drift and timing from Spread, called with its index and a different step for each trait. The
 * look supplies the sizes, the word and the reach.
 */
#include "results/celebration_layout.hpp"

#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/tween_alpha.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/tween/tween_rotation.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "results/celebration.hpp"
#include "ui_kit/screen_kit.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace bunstack {

namespace {

using namespace screen_kit;

constexpr float kFadeInSeconds = 0.12f;
constexpr int kConfettiDepth = 1;  // bursting from behind the stamp, its word always clear
constexpr int kPaperDepth = 2;
constexpr int kWordDepth = 3;

// The confetti: a quick burst out of the stamp, then a slow fall with a turn
// and a fade at its end.
constexpr float kBurstSeconds = 0.45f;
// The shortest burst covers 35% of the reach, so no piece stays at the stamp's centre.
constexpr float kNearest = 0.35f;  // of the reach
constexpr float kFallSeconds = 2.2f;
constexpr float kFallSpread = 0.8f;  // seconds more for the slowest piece
constexpr float kDrift = 140.0f;
constexpr float kTurnMin = 270.0f;
constexpr float kTurnMax = 720.0f;
constexpr float kFadeDelay = 1.5f;
constexpr float kFadeSeconds = 0.9f;
constexpr std::array kColors{palette::kTomato, palette::kLettuce, palette::kCoin,
                             palette::kOnion,  palette::kWarning, palette::kPortalGlow};

// Spread without a random source, so every celebration looks the same and
// no draw is taken from the game's: fractions of the golden ratios.
float Spread(int i, float step) {
    // Keeps the fractional part, from 0 up to but not including 1: index 2 with step 0.618034
    // gives 1.236068, so 0.236068.
    const float v = static_cast<float>(i) * step;
    return v - std::floor(v);
}

void BuildStamp(engine::Node& root, Celebration& party, const CelebrationLook& look) {
    // Ring and word are added under this node, so one scale tween and one alpha tween here serve
    // both.
    engine::Node& stamp = AddNode(root, "Stamp", {});
    auto& slam =
        AddStoppedTween<engine::TweenScale>(stamp, CelebrationLayout::SLAM_SECONDS, &engine::ease::InQuad);
    slam.from = {CelebrationLayout::SLAM_FROM, CelebrationLayout::SLAM_FROM};
    slam.to = {1.0f, 1.0f};
    auto& fade = AddStoppedTween<engine::TweenAlpha>(stamp, kFadeInSeconds);
    fade.from = 0.0f;
    fade.to = 1.0f;
    party._stamp = stamp;
    party._ring = AddSliced(AddNode(stamp, "Ring", {}), ui_sprites::kStamp, {kPixel, kPixel}, kPaperDepth);
    constexpr engine::Vec2 kWordAt{0.0f, kPixel / 2};
    // Without a word key the label is a plain one, not bound to a localized text.
    party._word = look.wordKey.empty() ? AddText(stamp, "Word", kWordAt, look.fontSize, look.ink, kWordDepth)
                                       : AddLocalizedText(stamp, "Word", look.wordKey, kWordAt, look.fontSize,
                                                          look.ink, kWordDepth);
}

void BuildConfetti(engine::Node& root, Celebration& party, const CelebrationLook& look) {
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    for (int i = 0; i < CelebrationLayout::CONFETTI_COUNT; ++i) {
        // Piece 0 points right at angle 0; piece 1 gets 0.618 of a turn, about 222 degrees, so it
        // flies down and left.
        const float angle = kTurn * Spread(i, 0.618034f);
        const float reach = look.reach * (kNearest + (1.0f - kNearest) * Spread(i, 0.7548777f));
        engine::Node& piece = AddNode(root, "Confetti" + std::to_string(i), {});
        auto& burst = AddStoppedTween<engine::TweenPosition>(piece, kBurstSeconds, &engine::ease::OutQuad);
        const float rise = std::sin(angle);
        // Only the vertical part is scaled by `up` or `down`, so the burst can be taller above the
        // stamp than below it without changing its width.
        burst.to = {std::cos(angle) * reach, rise * reach * (rise > 0.0f ? look.up : look.down), 0.0f};

        // The fall, turn and fade sit on a child, as the parent's position is already driven by
        // the burst.
        engine::Node& bit = AddNode(piece, "Bit", {});
        engine::Sprite& picture = AddPicture(
            bit, i % 2 == 0 ? ui_sprites::kConfettiStrip : ui_sprites::kConfettiChip, kConfettiDepth);
        picture.MakePixelPerfect(kPixel);
        // With six colours and two alternating pictures, a colour always comes with the same
        // picture: piece 6 repeats piece 0 in both.
        picture.color = kColors[static_cast<std::size_t>(i) % kColors.size()];
        // One value sets the length of the fall, the amount of turning and the fade's delay, so a
        // slower piece also turns further and fades later.
        const float late = Spread(i, 0.5698403f);
        auto& fall = AddStoppedTween<engine::TweenPosition>(bit, kFallSeconds + kFallSpread * late,
                                                            &engine::ease::InQuad);
        // Maps 0..1 to a drift between -140 and 140: piece 0 gets -140 and piece 1 about -24.
        fall.to = {kDrift * (Spread(i, 0.4142136f) - 0.5f) * 2.0f, -look.fall, 0.0f};
        auto& spin = AddStoppedTween<engine::TweenRotation>(bit, fall.duration);
        spin.from = 360.0f * Spread(i, 0.3247180f);
        const float turns = kTurnMin + (kTurnMax - kTurnMin) * late;
        // Every third piece, starting with piece 0, turns the opposite way.
        spin.to = spin.from + (i % 3 == 0 ? -turns : turns);
        auto& fade = AddStoppedTween<engine::TweenAlpha>(bit, kFadeSeconds);
        fade.from = 1.0f;
        fade.to = 0.0f;
        // The same `late` term as in the fall keeps the two in step: at 0 the fall ends at 2.2
        // seconds and the fade at 2.4, at 0.5 they end at 2.6 and 2.8.
        fade.delay = kFadeDelay + kFallSpread * late;
        party._confetti.emplace_back(piece);
    }
}

}  // namespace

Celebration& CelebrationLayout::Build(engine::Node& parent, const std::string& name,
                                      const CelebrationLook& look) {
    engine::Node& root = AddNode(parent, name, look.at);
    AddPanel(root, look.panelDepth);
    auto& party = root.AddComponent<Celebration>();
    BuildStamp(root, party, look);
    BuildConfetti(root, party, look);
    // Left hidden so that showing the node later enables the component, which starts the
    // animation.
    root.SetActive(false);
    return party;
}

}  // namespace bunstack

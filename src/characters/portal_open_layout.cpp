/*
 * Builds the two hidden pieces of the summon show and hands the owner the nodes and the tween it
 * needs to run them. The portal piece holds a swirl that can fly and grow, a tap catcher and a
 * ring of sparks under one panel; the white flash gets a panel of its own at a higher depth.
 * Flight, growth and fade are added stopped, while the spins and pulses are set to repeat. Both
 * pieces are switched off once built, so nothing shows until they are activated.
 */
#include "characters/portal_open_layout.hpp"

#include "characters/scene_character.hpp"
#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/tween_alpha.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/tween/tween_rotation.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "ui_kit/screen_kit.hpp"

#include <cmath>
#include <numbers>
#include <string>

namespace bunstack {

namespace {

using namespace screen_kit;

constexpr float kStartScale = 0.4f;
constexpr float kOpenScale = 1.5f;
// A whole turn ends at the angle it began with, so the looping spins show no jump.
constexpr float kFullTurn = 360.0f;

constexpr int kSparkCount = 8;
constexpr float kSparkRadius = 168.0f;
constexpr float kSparkTurnSeconds = 2.4f;
constexpr float kSparkPulseSeconds = 0.35f;
constexpr float kSparkPulse = 1.15f;

constexpr float kGlowTo = 1.25f;
constexpr float kGlowSeconds = 0.5f;
constexpr engine::Color kGlowTint = palette::kPortalGlow.WithAlpha(0.6f);
constexpr float kGlowScale = 7.0f;  // a little wider than the ring
constexpr float kSparkScale = 3.0f;

// Swings the node's scale between 1 and `to`; with 1.15 a spark grows by 15 percent and shrinks
// back, over and over.
void AddPulse(engine::Node& node, float to, float seconds) {
    auto& pulse = node.AddComponent<engine::TweenScale>();
    pulse.from = {1.0f, 1.0f};
    pulse.to = {to, to};
    pulse.duration = seconds;
    pulse.style = engine::Tweener::Style::PingPong;
    pulse.curve = &engine::ease::InOutQuad;
}

// The swirl inside its golden ring, with a soft glow behind; it spins
// clockwise, one turn per rotation duration.
engine::Node& BuildPortal(engine::Node& open, engine::Vec2 from, engine::Vec2 to, Scene_Character& owner) {
    engine::Node& portal = AddNode(open, "Portal", from);
    // Depths stack the parts: glow 1, swirl 2, ring 3, and the sparks in front at 4.
    AddPicture(portal, ui_sprites::kPortal, 2).MakePixelPerfect(kPixel);
    AddPixelPicture(portal, "Ring", ui_sprites::kPortalRing, {}, kPixel, 3);
    engine::Sprite& glow = AddPixelPicture(portal, "Glow", ui_sprites::kFlash, {}, kGlowScale, 1);
    glow.color = kGlowTint;
    AddPulse(glow.GetNode(), kGlowTo, kGlowSeconds);
    owner._portalOpenEffect = glow.GetNode();

    // The show restarts these when it needs them.
    auto& fly =
        AddStoppedTween<engine::TweenPosition>(portal, PortalOpenLayout::FLY_SECONDS, &engine::ease::OutQuad);
    fly.from = {from.x, from.y, 0.0f};
    fly.to = {to.x, to.y, 0.0f};

    auto& grow =
        AddStoppedTween<engine::TweenScale>(portal, PortalOpenLayout::GROW_SECONDS, &engine::ease::OutQuad);
    grow.from = {kStartScale, kStartScale};
    grow.to = {kOpenScale, kOpenScale};

    auto& spin = portal.AddComponent<engine::TweenRotation>();
    spin.from = 0.0f;
    spin.to = -kFullTurn;
    spin.duration = Scene_Character::PORTAL_TURN_START;
    spin.style = engine::Tweener::Style::Loop;
    return portal;
}

// Invisible, but over the whole screen: nothing behind takes a tap while
// the portal is open.
void BuildCatcher(engine::Node& open) {
    AddTouchArea(AddNode(open, "TapCatcher", {}), engine::kCanvasSize, 0);
}

// A ring of sparks turning the other way round the portal.
void BuildSparks(engine::Node& open, engine::Vec2 at) {
    // The ring sits at the end of the portal's flight and does not travel with it.
    engine::Node& sparks = AddNode(open, "Sparks", at);
    for (int i = 0; i < kSparkCount; ++i) {
        // Spreads the sparks evenly: with eight, spark 1 sits at 45 degrees, about (119, 119) from
        // the centre, and spark 2 at 90 degrees, (0, 168).
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSparkCount;
        engine::Sprite& spark =
            AddPixelPicture(sparks, "Spark" + std::to_string(i), ui_sprites::kPortalSpark,
                            {kSparkRadius * std::cos(angle), kSparkRadius * std::sin(angle)}, kSparkScale, 4);
        AddPulse(spark.GetNode(), kSparkPulse, kSparkPulseSeconds);
    }
    // Turning the parent carries the whole ring, leaving each spark's own node free to pulse.
    auto& turn = sparks.AddComponent<engine::TweenRotation>();
    turn.from = 0.0f;
    turn.to = kFullTurn;
    turn.duration = kSparkTurnSeconds;
    turn.style = engine::Tweener::Style::Loop;
}

}  // namespace

void PortalOpenLayout::BuildPortalOpen(engine::Node& screen, engine::Vec2 from, engine::Vec2 to,
                                       Scene_Character& owner) {
    engine::Node& open = AddNode(screen, "PortalOpen", {});
    AddPanel(open, PORTAL_DEPTH);
    // The order of these three calls sets the child indices the header promises.
    BuildPortal(open, from, to, owner);
    BuildCatcher(open);
    BuildSparks(open, to);
    open.SetActive(false);
    owner._portalOpen = open;
}

void PortalOpenLayout::BuildWhiteFront(engine::Node& screen, Scene_Character& owner) {
    engine::Node& front = AddNode(screen, "WhiteFront", {});
    AddPanel(front, FLASH_DEPTH);
    AddPlain(front, engine::kCanvasSize, palette::kHighlight, 0);
    auto& fade = AddStoppedTween<engine::TweenAlpha>(front, FLASH_SECONDS, &engine::ease::InQuad);
    fade.from = 1.0f;
    fade.to = 0.0f;
    front.SetActive(false);
    // The owner gets the tween rather than the node; its node is the white front itself.
    owner._whiteFront = fade;
}

}  // namespace bunstack

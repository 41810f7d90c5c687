#pragma once

#include "app/frame_hook.hpp"
#include "app/player_view.hpp"

#include <memory>
#include <optional>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace bunstack {

class AutoplayPlayer;
class Finger;

// The built-in player's errands between games (--autoplay-errands): with
// the coins for it, it summons a character (selecting the starter first, so
// a summon is told from none on disk); with the editor open, it stacks a
// one-layer burger, plays it and saves it. Between errands, and for the
// games themselves, the autoplay player has the finger. Each errand is
// logged as it is pressed, so a test that kills the game can tell what the
// profile should hold:
//   errands: summon: <coins> coins, character 0 selected
//   errands: summon shown: character <id>
//   errands: saving a burger: <count> saved
//   errands: burger saved
class ErrandPlayer final : public FrameHook {
public:
    // A step that has not moved on by then is given up.
    static constexpr float STUCK_SECONDS = 30.0f;

    ErrandPlayer(engine::World& world, PlayerView& view, Finger& finger, AutoplayPlayer& player);
    ~ErrandPlayer() override;
    ErrandPlayer(const ErrandPlayer&) = delete;
    ErrandPlayer& operator=(const ErrandPlayer&) = delete;

    void BeforeFrame(float dt) override;

private:
    enum class Errand { None, Summon, SaveBurger };
    struct Screens;

    // The lobby's or the game over screen's node, as the moment says.
    const engine::Node* ScreenNode(Sight::Moment moment);

    // True when the errand took this frame's look.
    bool Act();
    void StartWhenDue(const Sight& sight);
    bool Summon(const Sight& sight);
    bool SaveBurger(const Sight& sight);
    void Finish(const char* what);
    void Press(const engine::Node* under, const char* name);
    void Press(std::optional<engine::Vec2> at);

    engine::World& mWorld;
    PlayerView& mView;
    Finger& mFinger;
    AutoplayPlayer& mPlayer;
    std::unique_ptr<Screens> mScreens;
    Errand mErrand = Errand::None;
    Errand mNext = Errand::Summon;
    bool mDue = true;         // a game has been played since the last errand
    bool mPressedOk = false;  // the summon question (or the save) was answered
    bool mShown = false;      // the summon's result was seen
    double mActAt = 0.0;
    double mStepSince = 0.0;
};

}  // namespace bunstack

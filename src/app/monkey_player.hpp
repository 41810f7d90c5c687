#pragma once

#include "app/frame_hook.hpp"

#include <cstdint>
#include <memory>

namespace engine {
class Random;
class World;
}  // namespace engine

namespace bunstack {

class AutoplayPlayer;
class Finger;
class PlayerView;

// The soak tester: random presses, releases, drags and back keys anywhere
// on every screen, with the built-in player taking its turn in between so
// games still start and end. The quit question is left to the player, so a
// run lasts as long as it was asked to.
class MonkeyPlayer final : public FrameHook {
public:
    // Seconds between two random gestures.
    static constexpr float MIN_GAP = 0.1f;
    static constexpr float MAX_GAP = 0.9f;

    MonkeyPlayer(const engine::World& world, PlayerView& view, Finger& finger, AutoplayPlayer& player,
                 std::uint64_t seed);
    ~MonkeyPlayer() override;

    void BeforeFrame(float dt) override;

    std::uint64_t Gestures() const { return mGestures; }

private:
    void RandomGesture();

    const engine::World& mWorld;
    PlayerView& mView;
    Finger& mFinger;
    AutoplayPlayer& mPlayer;
    std::unique_ptr<engine::Random> mRandom;
    double mNextAt = 0.0;
    std::uint64_t mGestures = 0;
};

}  // namespace bunstack

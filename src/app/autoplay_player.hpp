#pragma once

#include "app/frame_hook.hpp"
#include "app/player_view.hpp"

#include <cstdint>
#include <memory>

namespace engine {
class Random;
class World;
}  // namespace engine

namespace bunstack {

class Finger;

// The attract-mode player: presses Play, taps the expected tile after a
// human-like delay and now and then a wrong one, declines the continue offer
// or, when a video is ready, sometimes takes it, answers popups, closes
// adverts, waits through intros and showcases, and plays again at game over.
// It reads the screen through PlayerView and acts only through its finger.
class AutoplayPlayer final : public FrameHook {
public:
    // Chance of watching a video for a continue when one is ready, and the
    // most continues it takes in one game.
    static constexpr float CONTINUE_CHANCE = 0.35f;
    static constexpr int MAX_CONTINUES = 2;
    // Chance of answering yes to skipping the showcase.
    static constexpr float SKIP_SHOWCASE_CHANCE = 0.5f;
    // An unknown screen, or a button that does not take, gets the back key.
    static constexpr float UNKNOWN_SCREEN_SECONDS = 3.0f;
    static constexpr int PRESSES_BEFORE_BACK = 4;

    // skill 0..1 sets the delay between taps and the mistake rate.
    AutoplayPlayer(const engine::World& world, PlayerView& view, Finger& finger, float skill,
                   std::uint64_t seed);
    ~AutoplayPlayer() override;

    // Looks at the screen and queues the next gesture when one is due.
    void Act();
    // Act, then the finger's event for this frame.
    void BeforeFrame(float dt) override;

    // Mean seconds from a new layer to its tap, and the chance a tap is wrong.
    float TapDelay() const;
    float MistakeRate() const;

private:
    void Begin(const Sight& sight, double now);
    void Decide(const Sight& sight, double now);
    void PlayTiles(const Sight& sight, double now);
    void AnswerContinue(const Sight& sight, double now);
    void Press(std::optional<engine::Vec2> at, double now);
    float Between(float low, float high);
    float ReadingDelay();
    float TileDelay(int burger);

    const engine::World& mWorld;
    PlayerView& mView;
    Finger& mFinger;
    std::unique_ptr<engine::Random> mRandom;
    float mSkill;

    Sight::Moment mMoment = Sight::Moment::Waiting;
    int mBurger = -1;
    int mLayer = -1;
    double mActAt = 0.0;
    int mPresses = 0;
    bool mTakeContinue = false;
    bool mAnswerOk = false;
    int mContinues = 0;
};

}  // namespace bunstack

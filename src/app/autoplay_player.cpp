#include "app/autoplay_player.hpp"

#include "app/finger.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/world.hpp"

#include <algorithm>

namespace bunstack {

namespace {

using Moment = Sight::Moment;

// How long a tap is held, in frames.
constexpr int kHoldFrames = 2;
// After pressing a button the screen gets this long to answer.
constexpr float kAfterPress = 0.6f;
// Longer burgers look busier: each burger of a game slows the search a little.
constexpr float kTirednessPerBurger = 0.02f;
constexpr float kHesitationChance = 0.05f;

const char* NameOf(Moment moment) {
    switch (moment) {
        case Moment::Waiting:
            return "waiting";
        case Moment::Cover:
            return "advert or services screen";
        case Moment::Popup:
            return "popup";
        case Moment::ExitQuestion:
            return "quit question";
        case Moment::Tiles:
            return "board";
        case Moment::ContinueOffer:
            return "continue offer";
        case Moment::Resume:
            return "resume";
        case Moment::GameClear:
            return "game clear";
        case Moment::GameOver:
            return "game over";
        case Moment::Lobby:
            return "lobby";
        case Moment::Unknown:
            break;
    }
    return "unknown screen";
}

}  // namespace

AutoplayPlayer::AutoplayPlayer(const engine::World& world, PlayerView& view, Finger& finger, float skill,
                               std::uint64_t seed)
    : mWorld(world),
      mView(view),
      mFinger(finger),
      mRandom(engine::MakeSeededRandom(seed)),
      mSkill(std::clamp(skill, 0.0f, 1.0f)) {}

AutoplayPlayer::~AutoplayPlayer() = default;

float AutoplayPlayer::TapDelay() const {
    return 1.1f - 0.7f * mSkill;
}

float AutoplayPlayer::MistakeRate() const {
    return 0.3f - 0.27f * mSkill;
}

float AutoplayPlayer::Between(float low, float high) {
    return mRandom->Range(low, high);
}

float AutoplayPlayer::ReadingDelay() {
    return Between(0.5f, 1.5f);
}

float AutoplayPlayer::TileDelay(int burger) {
    const float tired = 1.0f + kTirednessPerBurger * static_cast<float>(std::max(burger - 1, 0));
    float delay = TapDelay() * Between(0.7f, 1.3f) * tired;
    if (Between(0.0f, 1.0f) < kHesitationChance) delay += Between(0.5f, 1.0f);
    return delay;
}

void AutoplayPlayer::BeforeFrame(float) {
    Act();
    mFinger.BeforeFrame();
}

void AutoplayPlayer::Act() {
    if (mFinger.Busy()) return;
    const Sight sight = mView.Look();
    const double now = mWorld.Time();
    const bool newLayer = sight.moment == Moment::Tiles && (sight.burger != mBurger || sight.layer != mLayer);
    if (sight.moment != mMoment || newLayer) Begin(sight, now);
    if (now < mActAt) return;
    Decide(sight, now);
}

void AutoplayPlayer::Begin(const Sight& sight, double now) {
    mMoment = sight.moment;
    mPresses = 0;
    mBurger = sight.burger;
    mLayer = sight.layer;
    switch (sight.moment) {
        case Moment::Tiles:
            mActAt = now + TileDelay(sight.burger);
            break;
        case Moment::ContinueOffer:
            mTakeContinue =
                sight.videoReady && mContinues < MAX_CONTINUES && Between(0.0f, 1.0f) < CONTINUE_CHANCE;
            mActAt = now + ReadingDelay();
            break;
        case Moment::Lobby:
        case Moment::GameOver:
            mContinues = 0;
            mActAt = now + ReadingDelay();
            break;
        case Moment::Unknown:
            mActAt = now + UNKNOWN_SCREEN_SECONDS;
            break;
        case Moment::Popup:
            // Decided once: a press while the text types only completes it, the next one answers.
            mAnswerOk = sight.skipGuide && Between(0.0f, 1.0f) < SKIP_SHOWCASE_CHANCE;
            mActAt = now + ReadingDelay();
            break;
        default:
            mActAt = now + ReadingDelay();
            break;
    }
}

void AutoplayPlayer::Decide(const Sight& sight, double now) {
    switch (sight.moment) {
        case Moment::Waiting:
            return;
        case Moment::Tiles:
            PlayTiles(sight, now);
            return;
        case Moment::ContinueOffer:
            AnswerContinue(sight, now);
            return;
        case Moment::Popup:
            // The showcase question is answered either way; every other
            // popup is closed, so no store page or video offer is taken.
            if (mAnswerOk && sight.primary)
                Press(sight.primary, now);
            else
                Press(sight.secondary, now);
            return;
        case Moment::ExitQuestion:
            Press(sight.secondary, now);
            return;
        case Moment::Unknown:
            engine::LogDebug("autoplay: back key on an {}", NameOf(sight.moment));
            mFinger.BackKey();
            mActAt = now + UNKNOWN_SCREEN_SECONDS;
            return;
        default:  // Cover, Resume, GameClear, GameOver, Lobby: the one button that matters
            Press(sight.primary, now);
            return;
    }
}

void AutoplayPlayer::PlayTiles(const Sight& sight, double now) {
    if (!sight.expectedTile) return;  // the board is being refreshed
    const bool wrong = !sight.otherTiles.empty() && Between(0.0f, 1.0f) < MistakeRate();
    if (wrong) {
        const int pick = mRandom->Range(0, static_cast<int>(sight.otherTiles.size()));
        mFinger.Tap(sight.otherTiles[static_cast<std::size_t>(pick)], kHoldFrames);
    } else {
        mFinger.Tap(*sight.expectedTile, kHoldFrames);
    }
    // A miss leaves the layer as it was: look again after another delay.
    mActAt = now + TileDelay(sight.burger);
}

void AutoplayPlayer::AnswerContinue(const Sight& sight, double now) {
    if (mTakeContinue && sight.primary) {
        engine::LogDebug("autoplay: continue offer: watching a video");
        mTakeContinue = false;
        ++mContinues;
        Press(sight.primary, now);
        return;
    }
    Press(sight.secondary, now);  // the decline button shows after a moment
}

void AutoplayPlayer::Press(std::optional<engine::Vec2> at, double now) {
    if (!at) return;  // not shown yet: look again next frame
    if (++mPresses > PRESSES_BEFORE_BACK) {
        // Something covers the button and takes the press: back out of it.
        engine::LogDebug("autoplay: {}: the button does not answer, back key", NameOf(mMoment));
        mFinger.BackKey();
        mPresses = 0;
    } else {
        engine::LogDebug("autoplay: {}: press at ({}, {})", NameOf(mMoment), at->x, at->y);
        mFinger.Tap(*at, kHoldFrames);
    }
    mActAt = now + kAfterPress;
}

}  // namespace bunstack

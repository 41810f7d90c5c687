/*
 * Mixes random gestures with the autoplay player's own moves through one shared finger. Each frame
 * may queue a gesture, then lets the player act, and finally sends one queued event.
 */
#include "app/monkey_player.hpp"

#include "app/autoplay_player.hpp"
#include "app/finger.hpp"
#include "app/player_view.hpp"
#include "engine/random.hpp"
#include "engine/world.hpp"

namespace bunstack {

namespace {

// The canvas, centred on the origin, and a little beyond its edges.
constexpr float kHalfWidth = 380.0f;
constexpr float kHalfHeight = 660.0f;

}  // namespace

MonkeyPlayer::MonkeyPlayer(const engine::World& world, PlayerView& view, Finger& finger,
                           AutoplayPlayer& player, std::uint64_t seed)
    : mWorld(world), mView(view), mFinger(finger), mPlayer(player), mRandom(engine::MakeSeededRandom(seed)) {}

MonkeyPlayer::~MonkeyPlayer() = default;

void MonkeyPlayer::BeforeFrame(float) {
    const double now = mWorld.Time();
    // A new gesture waits until the finger is idle and the gap is over. The gap counts from when
    // the last gesture was queued, so a long drag can outlast it.
    if (!mFinger.Busy() && now >= mNextAt && mView.Look().moment != Sight::Moment::ExitQuestion) {
        RandomGesture();
        mNextAt = now + mRandom->Range(MIN_GAP, MAX_GAP);
    }
    mPlayer.Act();
    // Comes last, so that a step queued earlier in this frame can go out in the same frame.
    mFinger.BeforeFrame();
}

void MonkeyPlayer::RandomGesture() {
    const auto point = [this] {
        return engine::Vec2{mRandom->Range(-kHalfWidth, kHalfWidth),
                            mRandom->Range(-kHalfHeight, kHalfHeight)};
    };
    ++mGestures;
    // Four values have a gesture of their own and the rest fall to a tap, which makes taps the
    // most frequent.
    switch (mRandom->Range(0, 6)) {
        case 0:
            mFinger.Press(point());
            break;
        case 1:
            mFinger.Release(point());
            break;
        case 2:
            mFinger.Drag(point(), point(), mRandom->Range(1, 30));
            break;
        case 3:
            mFinger.BackKey();
            break;
        default:
            mFinger.Tap(point(), mRandom->Range(1, 4));
            break;
    }
}

}  // namespace bunstack

/*
 * Exercises coroutines that a component starts and the world resumes frame by frame. The small
 * sequences at the top note the frame they run in, or set a caller's variable, so the tests can
 * tell exactly when each wait ended. From there the tests cover the order against Update, timed
 * and conditional waits, and the ways a sequence ends: by name or handle, by hiding or destroying
 * its node, by unloading its scene, or by an exception.
 */
#include "world_fixture.hpp"

#include <stdexcept>

namespace engine::test {
namespace {

// Each step notes the frame it runs in.
Sequence NoteFrames(Probe& probe, World& world, int steps) {
    // Two steps mean two waits: seq0 is written at the start, seq1 one frame later and seq.done
    // one frame after that.
    for (int i = 0; i < steps; ++i) {
        probe.Write("seq" + std::to_string(i) + "@" + std::to_string(world.FrameCount()));
        co_await NextFrame();
    }
    probe.Write("seq.done@" + std::to_string(world.FrameCount()));
}

Sequence WaitSeconds(float seconds, World& world, std::uint64_t& resumedIn) {
    co_await Seconds(seconds);
    // Stays 0 if the wait never ends, and the caller's loop relies on that. The variable is held
    // by reference, so it has to outlive the sequence.
    resumedIn = world.FrameCount();
}

Sequence WaitUntil(std::function<bool()> pred, float interval, bool& done) {
    // pred is a by-value parameter, so it lives in the coroutine until this point; done refers to
    // the caller's variable.
    co_await Until{std::move(pred), interval};
    done = true;
}

Sequence EndOfFrameThenNextFrame(Probe& probe, World& world) {
    co_await EndOfFrame();
    probe.Write("eof@" + std::to_string(world.FrameCount()));
    // Already at the end of a frame, so this second wait lasts until the end of the following one.
    co_await EndOfFrame();
    probe.Write("eof2@" + std::to_string(world.FrameCount()));
    co_await NextFrame();
    probe.Write("next@" + std::to_string(world.FrameCount()));
}

Sequence Forever(Probe& probe) {
    // Does not finish by itself; it has to be stopped, or end with its node or scene.
    for (;;) {
        co_await NextFrame();
        probe.Write("tick");
    }
}

Sequence Throws(Probe& probe) {
    // Waiting first makes the exception surface while a frame resumes the sequence, not inside
    // StartSequence.
    co_await NextFrame();
    probe.Write("before");
    throw std::runtime_error("bad order");
}

class Sequences : public WorldTest {
protected:
    void SetUp() override {
        // This uses up frame 1, so test bodies begin at frame count 1. The start-up entries are
        // then dropped from the journal.
        probe = &ProbeScene("Main", "P");
        journal.clear();
    }
    Probe* probe = nullptr;
};

TEST_F(Sequences, StartRunsToTheFirstWaitThenResumesOncePerFrame) {
    probe->StartSequence(NoteFrames(*probe, world, 2));
    // The part before the first wait runs inside StartSequence, with no frame in between.
    EXPECT_EQ(journal, (Journal{"P.seq0@1"}));
    Frames(3);
    // Within a frame, Update comes before the resumed sequence.
    EXPECT_EQ(journal, (Journal{"P.seq0@1", "P.Update", "P.seq1@2", "P.Update", "P.seq.done@3", "P.Update"}));
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

TEST_F(Sequences, EndOfFrameResumesAfterTheFramesOtherStepsAndNextFrameAfterThat) {
    probe->onUpdate = [this](float) {
        if (world.FrameCount() == 2) {
            probe->StartSequence(EndOfFrameThenNextFrame(*probe, world));
            probe->StartSequence(NoteFrames(*probe, world, 1));
        }
    };
    Frames(3);
    // In frame 3 the NextFrame wait resumes after Update, and the EndOfFrame wait comes last.
    const Journal expected{"P.Update", "P.seq0@2",     "P.eof@2",   // frame 2
                           "P.Update", "P.seq.done@3", "P.eof2@3",  // frame 3
                           "P.Update", "P.next@4"};                 // frame 4
    EXPECT_EQ(journal, expected);
}

struct SecondsCase {
    float seconds;
    float dt;
    std::uint64_t frames;  // from the frame of the await; 0: never
};

class SecondsWait : public Sequences, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(SecondsWait, CountsClampedGameTime) {
    const auto [seconds, dt, frames] = GetParam();
    std::uint64_t resumedIn = 0;
    const std::uint64_t startFrame = world.FrameCount();
    probe->StartSequence(WaitSeconds(seconds, world, resumedIn));
    // Stops at the first resume; the limit of 200 ticks ends the case in which time does not
    // advance.
    for (int i = 0; i < 200 && resumedIn == 0; ++i) world.Tick(dt);
    EXPECT_EQ(resumedIn == 0 ? 0 : resumedIn - startFrame, frames);
}

// Ticks are clamped before they are counted: 0.5 s at 1 s per tick takes 0.5 / 0.1 = 5 frames, and
// 1.5 s at 0.25 s takes 15.
INSTANTIATE_TEST_SUITE_P(Cases, SecondsWait,
                         ::testing::Values(SecondsCase{0.5f, 1.0f / 60.0f, 30},  // 60 fps
                                           SecondsCase{0.5f, 1.0f, 5},           // stalls clamp to 0.1 s
                                           SecondsCase{0.0f, 1.0f / 60.0f, 1},   // zero waits a frame
                                           SecondsCase{1.5f, 0.25f, 15},
                                           SecondsCase{0.2f, -1.0f, 0}));  // time stands still

TEST_F(Sequences, UntilIsCheckedAtTheAwaitThenEveryInterval) {
    int polls = 0;
    bool flag = false;
    bool done = false;
    probe->StartSequence(WaitUntil(
        [&] {
            ++polls;
            return flag;
        },
        0.1f, done));
    // The first poll happens inside StartSequence, before any interval has passed.
    EXPECT_EQ(polls, 1);
    Frames(5);  // 0.083 s: not yet due
    EXPECT_EQ(polls, 1);
    Frames(1);  // 0.1 s
    EXPECT_EQ(polls, 2);
    flag = true;
    Frames(5);
    EXPECT_FALSE(done) << "the flag is only seen at the next poll";
    Frames(1);
    EXPECT_EQ(polls, 3);
    EXPECT_TRUE(done);

    bool immediate = false;
    probe->StartSequence(WaitUntil([] { return true; }, 0.1f, immediate));
    // A condition that already holds lets the sequence run on to its end within StartSequence.
    EXPECT_TRUE(immediate);
}

TEST_F(Sequences, UntilWithoutIntervalPollsEveryFrame) {
    int polls = 0;
    bool done = false;
    probe->StartSequence(WaitUntil([&] { return ++polls == 4; }, 0.0f, done));
    Frames(2);
    // One poll at the await and one in each of two frames make three; the fourth, in the next
    // frame, returns true.
    EXPECT_EQ(polls, 3);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(Sequences, NamedSequencesStopByNameAndHandle) {
    const auto handle = probe->StartSequence("Blink", Forever(*probe));
    probe->StartSequence("Other", Forever(*probe));
    EXPECT_TRUE(probe->IsSequenceRunning("Blink"));
    EXPECT_TRUE(world.Sequences().IsRunning(handle));
    probe->StopSequence("Blink");
    EXPECT_FALSE(probe->IsSequenceRunning("Blink"));
    EXPECT_FALSE(world.Sequences().IsRunning(handle));
    probe->StopSequence(handle);  // stale handles are harmless
    EXPECT_TRUE(probe->IsSequenceRunning("Other"));
    probe->StopAllSequences();
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

TEST_F(Sequences, HidingTheNodeStopsItsSequencesButDisablingTheComponentDoesNot) {
    probe->StartSequence("Loop", Forever(*probe));
    // Sequences depend on the node being active, not on the component being enabled, so this one
    // carries on.
    probe->SetEnabled(false);
    EXPECT_TRUE(probe->IsSequenceRunning("Loop"));
    probe->SetEnabled(true);

    probe->GetNode().SetActive(false);
    EXPECT_FALSE(probe->IsSequenceRunning("Loop"));
    journal.clear();
    Frames(2);
    EXPECT_TRUE(journal.empty());

    // Nor may it start while hidden.
    EXPECT_FALSE(probe->StartSequence(Forever(*probe)));
    EXPECT_TRUE(Logged("not started"));
}

TEST_F(Sequences, NeverResumesOnADestroyedObject) {
    probe->StartSequence(Forever(*probe));
    Frames(1);
    world.Destroy(probe->GetNode());
    journal.clear();
    Frames(1);  // a destroyed object runs nothing more, then goes
    EXPECT_EQ(journal, (Journal{"P.OnDisable", "P.OnDestroy"}));
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
    journal.clear();
    Frames(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Sequences, UnloadingTheSceneStopsItsSequences) {
    probe->StartSequence("Loop", Forever(*probe));
    world.UnloadScene("Main");
    Frames(1);
    EXPECT_EQ(world.FindScene("Main"), nullptr);
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

TEST_F(Sequences, SequenceThatHidesItsOwnNodeEndsAtItsNextWait) {
    // The probe is passed as a parameter and not captured. The lambda object is a temporary that
    // dies with this statement, while the coroutine keeps its own parameters and still needs them
    // in later frames.
    probe->StartSequence([](Probe& p) -> Sequence {
        co_await NextFrame();
        p.GetNode().SetActive(false);
        p.Write("after hide");  // still runs: nothing is freed yet
        co_await NextFrame();
        p.Write("never");
    }(*probe));
    Frames(3);
    // OnDisable comes before "after hide" because SetActive calls it directly, in the middle of
    // the running sequence.
    EXPECT_EQ(journal, (Journal{"P.Update", "P.OnDisable", "P.after hide"}));
}

TEST_F(Sequences, ExceptionIsLoggedWithTheNameAndEndsOnlyThatSequence) {
    probe->StartSequence("Judge", Throws(*probe));
    probe->StartSequence("Loop", Forever(*probe));
    Frames(2);
    EXPECT_TRUE(Logged("sequence 'Judge' of engine::test::Probe on 'Main/P' failed: bad order"));
    EXPECT_FALSE(probe->IsSequenceRunning("Judge"));
    EXPECT_TRUE(probe->IsSequenceRunning("Loop"));
    // One Update during SetUp and two here, so the failed sequence did not disturb its component.
    EXPECT_EQ(probe->updates, 3);
}

TEST_F(Sequences, ThrowingConditionEndsTheSequence) {
    bool done = false;
    int polls = 0;
    probe->StartSequence("Poll", WaitUntil(
                                     [&]() -> bool {
                                         // The first poll, at the await, returns false; the second
                                         // comes from the next frame, so the exception is thrown
                                         // while the world is polling.
                                         if (++polls > 1) throw std::runtime_error("gone");
                                         return false;
                                     },
                                     0.0f, done));
    Frames(2);
    EXPECT_FALSE(done);
    EXPECT_FALSE(probe->IsSequenceRunning("Poll"));
    EXPECT_TRUE(Logged("sequence 'Poll'"));
}

}  // namespace
}  // namespace engine::test

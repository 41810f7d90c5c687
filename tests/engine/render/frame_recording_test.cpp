/*
 * Records draw commands, replays them into a null backend and compares what arrives there: the
 * clear colour, the quads, the texts and the clip in force for each. One replay presents one
 * frame, and Begin starts the recording afresh.
 */
#include "engine/render/frame_recording.hpp"

#include "engine/backend/null/null_render_backend.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(FrameRecording, ReplaysTheFrameInOrderWithItsClipsAndOwnText) {
    FrameRecording recording;
    EXPECT_FALSE(recording.HasFrame());
    recording.Begin(Color::Hex(0x112233));
    QuadCommand quad;
    quad.source = {1, 2, 3, 4};
    quad.flipX = true;
    recording.Quad(quad);
    recording.Clip(Rect{-10, -10, 20, 20});
    {
        // Dies at the end of this block, before Replay runs, so text that was merely referred to
        // would no longer be there.
        std::string transient = "Loading 50%";
        recording.Text(TextCommand{transient, 32, {5, 6}, {2, 2}, Color::Hex(0xFF0000)});
        transient.assign("overwritten");  // the recording keeps its own copy
    }
    recording.Clip(std::nullopt);

    NullRenderBackend target;
    recording.Replay(target);
    EXPECT_EQ(target.FramesPresented(), 1u);
    EXPECT_EQ(target.LastClearColor(), Color::Hex(0x112233));
    ASSERT_EQ(target.Quads().size(), 1u);
    EXPECT_EQ(target.Quads()[0].quad.source, (Rect{1, 2, 3, 4}));
    EXPECT_TRUE(target.Quads()[0].quad.flipX);
    // The quad was recorded before the clip was set and must replay without one; the text came
    // after it and carries the rectangle.
    EXPECT_FALSE(target.Quads()[0].clip);
    ASSERT_EQ(target.Texts().size(), 1u);
    EXPECT_EQ(target.Texts()[0].utf8, "Loading 50%");
    EXPECT_EQ(target.Texts()[0].fontSize, 32);
    EXPECT_EQ(target.Texts()[0].clip, (Rect{-10, -10, 20, 20}));
}

TEST(FrameRecording, ANewFrameForgetsTheLastOne) {
    FrameRecording recording;
    recording.Begin({});
    recording.Quad({});
    recording.Quad({});
    recording.Begin({});
    recording.Quad({});
    NullRenderBackend target;
    recording.Replay(target);
    // One and not three: the second Begin dropped the two quads recorded before it.
    EXPECT_EQ(target.QuadCount(), 1u);
}

}  // namespace
}  // namespace engine

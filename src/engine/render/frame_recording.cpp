#include "engine/render/frame_recording.hpp"

namespace engine {

void FrameRecording::Begin(Color clear) {
    mCommands.clear();  // keeps the capacity: recording allocates only while frames grow
    mClear = clear;
    mHasFrame = true;
}

void FrameRecording::Text(const TextCommand& text) {
    mCommands.emplace_back(
        OwnedText{std::string(text.utf8), text.fontSize, text.topLeft, text.scale, text.color});
}

void FrameRecording::Replay(FrameSink& target) const {
    struct Painter {
        FrameSink& target;
        void operator()(const QuadCommand& quad) const { target.DrawQuad(quad); }
        void operator()(const ClipChange& clip) const { target.SetClip(clip.rect); }
        void operator()(const OwnedText& t) const {
            target.DrawText(TextCommand{t.utf8, t.fontSize, t.topLeft, t.scale, t.color});
        }
    };
    target.BeginFrame(mClear);
    for (const auto& command : mCommands) std::visit(Painter{target}, command);
    target.EndFrame();
}

}  // namespace engine

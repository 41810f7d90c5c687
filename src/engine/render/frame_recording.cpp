/*
 * Keeps one frame as a list of variants and replays them in recording order, with each text's
 * bytes copied into one shared string so the caller's text may go away.
 */
#include "engine/render/frame_recording.hpp"

namespace engine {

void FrameRecording::Begin(Color clear) {
    // Both keep their capacity: recording allocates only while frames grow.
    mCommands.clear();
    mTextBytes.clear();
    mClear = clear;
    mHasFrame = true;
}

void FrameRecording::Text(const TextCommand& text) {
    // The offset is read before the append below, so after a 5-byte text the next one starts at 5.
    // Offsets stay right when the string reallocates, which views into it would not.
    mCommands.emplace_back(
        OwnedText{mTextBytes.size(), text.utf8.size(), text.fontSize, text.topLeft, text.scale, text.color});
    mTextBytes.append(text.utf8);
}

void FrameRecording::Replay(FrameSink& target) const {
    struct Painter {
        FrameSink& target;
        std::string_view bytes;
        void operator()(const QuadCommand& quad) const { target.DrawQuad(quad); }
        void operator()(const ClipChange& clip) const { target.SetClip(clip.rect); }
        void operator()(const OwnedText& t) const {
            target.DrawText(
                TextCommand{bytes.substr(t.offset, t.length), t.fontSize, t.topLeft, t.scale, t.color});
        }
    };
    target.BeginFrame(mClear);
    for (const auto& command : mCommands) std::visit(Painter{target, mTextBytes}, command);
    target.EndFrame();
}

}  // namespace engine

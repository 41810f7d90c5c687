#pragma once

#include "engine/backend/draw_commands.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The drawing commands of one frame, kept so they can be drawn later and more
// than once: in the window, then again at the canvas's own size for a
// picture; a headless run paints only the frames it takes a picture of.
class FrameRecording {
public:
    void Begin(Color clear);
    void Clip(std::optional<Rect> canvasRect) { mCommands.emplace_back(ClipChange{canvasRect}); }
    void Quad(const QuadCommand& quad) { mCommands.emplace_back(quad); }
    void Text(const TextCommand& text);

    bool HasFrame() const { return mHasFrame; }
    std::size_t Size() const { return mCommands.size(); }

    // Draws the recorded frame on `target`: BeginFrame, the commands, EndFrame.
    void Replay(FrameSink& target) const;

private:
    struct ClipChange {
        std::optional<Rect> rect;
    };
    struct OwnedText {
        std::size_t offset;  // the text's bytes in mTextBytes
        std::size_t length;
        int fontSize;
        Vec2 topLeft;
        Vec2 scale;
        Color color;
    };

    std::vector<std::variant<QuadCommand, OwnedText, ClipChange>> mCommands;
    std::string mTextBytes;  // every text of the frame, one after another
    Color mClear;
    bool mHasFrame = false;
};

}  // namespace engine

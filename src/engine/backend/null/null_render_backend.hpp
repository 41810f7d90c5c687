#pragma once

#include "engine/backend/png_size.hpp"
#include "engine/backend/render_backend.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Draws nothing. Keeps what the last frame asked for, so tests can check the
// quads and texts a scene produced, and counts draw calls for benchmarks.
class NullRenderBackend final : public RenderBackend {
public:
    struct DrawnQuad {
        QuadCommand quad;
        std::optional<Rect> clip;
    };
    struct DrawnText {
        std::string utf8;
        int fontSize = 16;
        Vec2 topLeft;
        Vec2 scale{1.0f, 1.0f};
        Color color;
        std::optional<Rect> clip;
    };

    NullRenderBackend();

    TextureId LoadTexture(const std::filesystem::path& png) override;
    TextureId WhiteTexture() override { return mWhite; }
    PixelSize TextureSize(TextureId texture) const override;

    void BeginFrame(Color clear) override;
    void SetClip(std::optional<Rect> canvasRect) override { mClip = canvasRect; }
    void DrawQuad(const QuadCommand& quad) override;
    Vec2 MeasureText(std::string_view utf8, int fontSize) override;
    void DrawText(const TextCommand& text) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::filesystem::path& png) override;

    // Commands of the frame being drawn (kept after EndFrame until the next
    // BeginFrame). Turning recording off keeps only the counts.
    void SetRecording(bool on) { mRecording = on; }
    const std::vector<DrawnQuad>& Quads() const { return mQuads; }
    const std::vector<DrawnText>& Texts() const { return mTexts; }
    std::size_t DrawCalls() const { return mQuadCount + mTextCount; }
    std::size_t QuadCount() const { return mQuadCount; }
    std::size_t TextCount() const { return mTextCount; }
    std::uint64_t FramesPresented() const { return mFrames; }
    Color LastClearColor() const { return mClear; }
    bool InFrame() const { return mInFrame; }

private:
    struct Texture {
        std::filesystem::path path;
        PixelSize size;
    };

    std::vector<Texture> mTextures;  // index = id - 1
    std::map<std::filesystem::path, TextureId> mByPath;
    TextureId mWhite;
    std::optional<Rect> mClip;
    std::vector<DrawnQuad> mQuads;
    std::vector<DrawnText> mTexts;
    std::size_t mQuadCount = 0;
    std::size_t mTextCount = 0;
    std::uint64_t mFrames = 0;
    Color mClear;
    bool mRecording = true;
    bool mInFrame = false;
};

}  // namespace engine

/*
 * Hands out texture ids backed by real PNG sizes and records the quads and texts of a frame
 * together with the clip rectangle in force. BeginFrame wipes the previous frame's records, counts
 * and clip, so results can be read from EndFrame until then.
 */
#include "engine/backend/null/null_render_backend.hpp"

#include "engine/log.hpp"
#include "engine/ui/unifont_metrics.hpp"

namespace engine {

NullRenderBackend::NullRenderBackend() {
    // Takes index 0, which makes its id 1 and leaves 0 free to mean no texture.
    mTextures.push_back({"<white>", {1, 1}});
    mWhite = TextureId{1};
}

TextureId NullRenderBackend::LoadTexture(const std::filesystem::path& png) {
    if (auto it = mByPath.find(png); it != mByPath.end()) return it->second;
    // If this throws, nothing has been stored, and a later call for the same path reads the file
    // again.
    const PixelSize size = ReadPngSize(png);
    mTextures.push_back({png, size});
    // The size after the push is the id: the second texture sits at index 1 and gets id 2.
    const TextureId id{static_cast<std::uint32_t>(mTextures.size())};
    mByPath.emplace(png, id);
    return id;
}

PixelSize NullRenderBackend::TextureSize(TextureId texture) const {
    if (!texture || texture.value > mTextures.size()) return {};
    return mTextures[texture.value - 1].size;
}

void NullRenderBackend::BeginFrame(Color clear) {
    mClear = clear;
    mClip.reset();
    mQuads.clear();
    mTexts.clear();
    mQuadCount = 0;
    mTextCount = 0;
    mInFrame = true;
}

void NullRenderBackend::DrawQuad(const QuadCommand& quad) {
    ++mQuadCount;
    if (mRecording) mQuads.push_back({quad, mClip});
}

Vec2 NullRenderBackend::MeasureText(std::string_view utf8, int fontSize) {
    return MeasureUnifont(utf8, fontSize);
}

void NullRenderBackend::DrawText(const TextCommand& text) {
    ++mTextCount;
    if (mRecording) {
        // The command only views its text, so the record needs its own string to outlive the call.
        mTexts.push_back(
            {std::string(text.utf8), text.fontSize, text.topLeft, text.scale, text.color, mClip});
    }
}

void NullRenderBackend::EndFrame() {
    mInFrame = false;
    ++mFrames;
}

bool NullRenderBackend::SaveScreenshot(const std::filesystem::path& png) {
    LogWarning("no screenshot without a window: {}", png.string());
    return false;
}

}  // namespace engine

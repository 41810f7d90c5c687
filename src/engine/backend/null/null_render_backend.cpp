#include "engine/backend/null/null_render_backend.hpp"

#include "engine/log.hpp"
#include "engine/ui/unifont_metrics.hpp"

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

std::uint32_t ReadBigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

}  // namespace

PixelSize ReadPngSize(const std::filesystem::path& png) {
    std::ifstream in(png, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open image " + png.string());
    // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4).
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (in.gcount() != static_cast<std::streamsize>(head.size()) ||
        !std::equal(kSignature.begin(), kSignature.end(), head.begin()) || head[12] != 'I' ||
        head[13] != 'H' || head[14] != 'D' || head[15] != 'R') {
        throw std::runtime_error("not a PNG image: " + png.string());
    }
    const std::uint32_t w = ReadBigEndian(&head[16]);
    const std::uint32_t h = ReadBigEndian(&head[20]);
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) {
        throw std::runtime_error("PNG image has an unusable size: " + png.string());
    }
    return {static_cast<int>(w), static_cast<int>(h)};
}

NullRenderBackend::NullRenderBackend() {
    mTextures.push_back({"<white>", {1, 1}});
    mWhite = TextureId{1};
}

TextureId NullRenderBackend::LoadTexture(const std::filesystem::path& png) {
    if (auto it = mByPath.find(png); it != mByPath.end()) return it->second;
    const PixelSize size = ReadPngSize(png);
    mTextures.push_back({png, size});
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

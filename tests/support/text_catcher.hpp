#pragma once

#include "engine/backend/render_backend.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace bunstack::test {

// A drawing backend that hands everything to the real one except the texts,
// which it keeps, each with the widget that drew it: a frame drawn through it
// is the frame with every label hidden, and the texts say what was on it.
// It also notes where quads of a quarter opacity or more landed (a veil, a
// card, a dimming): a text one of them covers later is not for reading.
class TextCatcher final : public engine::RenderBackend {
public:
    struct Text {
        std::size_t item = 0;   // index into the draw list the frame was drawn from
        std::size_t order = 0;  // place among the frame's commands
        std::string utf8;
        engine::TextCommand command;  // without its utf8, which is `utf8`
        std::optional<engine::Rect> clip;
    };

    explicit TextCatcher(engine::RenderBackend& real) : mReal(real) {}

    // The draw-list item whose drawing comes next.
    void SetItem(std::size_t item) { mItem = item; }
    const std::vector<Text>& Texts() const { return mTexts; }
    // Whether a quad drawn after the text covers all of a canvas rectangle of it.
    bool CoveredLater(const Text& text, engine::Rect box) const;

    engine::TextureId LoadTexture(const std::filesystem::path& png) override {
        return mReal.LoadTexture(png);
    }
    engine::TextureId WhiteTexture() override { return mReal.WhiteTexture(); }
    engine::PixelSize TextureSize(engine::TextureId texture) const override {
        return mReal.TextureSize(texture);
    }
    engine::Vec2 MeasureText(std::string_view utf8, int fontSize) override {
        return mReal.MeasureText(utf8, fontSize);
    }
    bool SaveScreenshot(const std::filesystem::path& png) override { return mReal.SaveScreenshot(png); }

    void BeginFrame(engine::Color clear) override;
    void SetClip(std::optional<engine::Rect> canvasRect) override;
    void DrawQuad(const engine::QuadCommand& quad) override;
    void DrawText(const engine::TextCommand& text) override;
    void EndFrame() override { mReal.EndFrame(); }

private:
    engine::RenderBackend& mReal;
    struct Cover {
        engine::Rect bounds;  // inside the clip it was drawn under
        std::size_t order;
    };

    std::vector<Text> mTexts;
    std::vector<Cover> mCovers;
    std::optional<engine::Rect> mClip;
    std::size_t mItem = 0;
    std::size_t mOrder = 0;
};

}  // namespace bunstack::test

/*
 * Walks a line of UTF-8 and emits one quad per visible glyph, looking up its cell in the atlas and
 * its page's texture on the way.
 */
#include "engine/render/glyph_run.hpp"

#include "engine/render/glyph_atlas.hpp"
#include "engine/ui/unifont_metrics.hpp"
#include "engine/utf8.hpp"

#include <cmath>

namespace engine {

void DrawGlyphRun(const TextCommand& text, GlyphAtlas& glyphs, const GlyphPageTexture& pageTexture,
                  FrameSink& out) {
    // Returning early also keeps invisible text from adding glyphs to the atlas.
    if (text.color.a <= 0.0f || text.fontSize <= 0) return;
    // Canvas units per glyph texel.
    const float texel = static_cast<float>(text.fontSize) / static_cast<float>(UnifontGlyph::kHeight);
    // Font size 32 makes a texel 2 units, so at scale 1 an 8-wide glyph is 16 units across.
    const float kx = texel * text.scale.x;
    const float top = std::round(text.topLeft.y);
    // Canvas y runs up, so the bottom lies below the top by a smaller y.
    const float bottom = top - static_cast<float>(UnifontGlyph::kHeight) * texel * text.scale.y;
    const float left = std::round(text.topLeft.x);

    QuadCommand quad;
    quad.color = text.color;
    // The pen counts unscaled units; the scale is applied once, when x0 is computed.
    float pen = 0.0f;
    std::size_t pos = 0;
    while (auto cp = utf8::DecodeNext(text.utf8, pos)) {
        const float advance = UnifontAdvance(*cp, text.fontSize);
        const GlyphAtlas::Glyph* glyph = glyphs.Find(*cp);
        if (glyph && !glyph->blank) {
            const float x0 = left + pen * text.scale.x;
            const float x1 = x0 + static_cast<float>(glyph->width) * kx;
            quad.texture = pageTexture(glyph->page);
            quad.source = {static_cast<float>(glyph->x), static_cast<float>(glyph->y),
                           static_cast<float>(glyph->width), static_cast<float>(UnifontGlyph::kHeight)};
            quad.corners[0] = {x0, bottom};
            quad.corners[1] = {x1, bottom};
            quad.corners[2] = {x1, top};
            quad.corners[3] = {x0, top};
            out.DrawQuad(quad);
        }
        // Moves on for blank and null glyphs too, so a space keeps its width.
        pen += advance;
    }
}

}  // namespace engine

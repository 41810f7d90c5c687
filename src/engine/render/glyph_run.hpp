#pragma once

#include "engine/backend/draw_commands.hpp"

#include <functional>

namespace engine {

class GlyphAtlas;

// The texture that shows a page of the glyph atlas.
using GlyphPageTexture = std::function<TextureId(int page)>;

// Lays one line of text out as quads of glyph cells, in canvas units, and
// hands them to `out`, so the pixel font is drawn like any other picture.
// Each character advances by Unifont's cell metrics, the same the layout
// measured with; the line starts at a whole canvas unit so the font stays crisp.
void DrawGlyphRun(const TextCommand& text, GlyphAtlas& glyphs, const GlyphPageTexture& pageTexture,
                  FrameSink& out);

}  // namespace engine

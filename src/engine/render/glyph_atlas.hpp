#pragma once

#include "engine/render/unifont_bank.hpp"
#include "engine/render/unifont_glyph.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Unifont's glyphs packed into pages of white texels whose alpha is the
// glyph: the one picture every way of drawing text reads (the software
// painter, the GPU renderer, a browser's WebGL). Starts with the glyphs the
// build put in the atlas file (every character the text table uses) and
// takes any other character from the full font the first time it is asked
// for, such as what a player types.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 512;
    // A texel of paper between glyphs, so smooth sampling of a shrunk glyph
    // never picks up its neighbour's edge.
    static constexpr int kGap = 1;
    static constexpr std::uint32_t kInk = 0xFFFFFFFFu;    // ARGB
    static constexpr std::uint32_t kPaper = 0x00FFFFFFu;  // white, so smoothing never darkens an edge

    struct Glyph {
        int page = 0;
        int x = 0;  // texels, top-left of the page
        int y = 0;
        int width = 8;  // 8 or 16
        bool blank = false;
    };
    struct Page {
        std::vector<std::uint32_t> pixels;  // kPageSize x kPageSize, rows top-down
        std::uint64_t revision = 1;         // changes whenever a glyph is added
    };

    // Reads the atlas file (Unifont .hex lines) and keeps the bank for the
    // rest. Throws std::runtime_error naming the file when the atlas cannot be
    // read; lines that are not glyphs are skipped with a warning.
    GlyphAtlas(const std::filesystem::path& atlasFile, std::unique_ptr<UnifontBank> bank);
    ~GlyphAtlas();

    // The glyph for a codepoint, adding it from the bank when needed; the
    // replacement character's for one the font does not have; nullptr for
    // control characters, which take no room and draw nothing.
    const Glyph* Find(char32_t codepoint);
    bool Has(char32_t codepoint) const { return mGlyphs.contains(codepoint); }

    const std::vector<Page>& Pages() const { return mPages; }
    std::size_t GlyphCount() const { return mGlyphs.size(); }

private:
    const Glyph& Add(const UnifontGlyph& glyph);
    const Glyph* Missing(char32_t codepoint);

    std::unique_ptr<UnifontBank> mBank;
    std::vector<Page> mPages;
    std::unordered_map<char32_t, Glyph> mGlyphs;
    std::unordered_set<char32_t> mAbsent;  // asked for and not in the font
    int mPenX = 0;                         // where the next glyph goes on the last page
    int mPenY = 0;
    bool mBankWarned = false;
};

}  // namespace engine

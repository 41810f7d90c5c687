/*
 * Packs glyph bitmaps into pages of texels and remembers where each one went. The constructor
 * fills the pages from the atlas file; later Find adds a glyph from the bank the first time it is
 * asked for. Both go through Add, which moves one pen over the last page. A codepoint neither
 * source has is noted as absent and gets the replacement glyph.
 */
#include "engine/render/glyph_atlas.hpp"

#include "engine/log.hpp"
#include "engine/ui/unifont_metrics.hpp"
#include "engine/utf8.hpp"

#include <fstream>
#include <stdexcept>
#include <string>

namespace engine {

GlyphAtlas::GlyphAtlas(const std::filesystem::path& atlasFile, std::unique_ptr<UnifontBank> bank)
    : mBank(std::move(bank)) {
    std::ifstream in(atlasFile, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the glyph atlas " + atlasFile.string());
    std::string line;
    std::size_t number = 0;
    std::size_t broken = 0;
    std::size_t firstBroken = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        if (auto glyph = ParseUnifontLine(line)) {
            // The first line for a codepoint wins. Adding a repeat would spend page room on a cell
            // the map no longer points to.
            if (!mGlyphs.contains(glyph->codepoint)) Add(*glyph);
        } else if (broken++ == 0) {
            firstBroken = number;
        }
    }
    if (broken > 0) {
        LogWarning(
            "glyph atlas {}: {} lines are not glyphs (the first is line {}); those characters come "
            "from the full font",
            atlasFile.string(), broken, firstBroken);
    }
}

GlyphAtlas::~GlyphAtlas() = default;

// An 8-wide glyph moves the pen by 9, so the 57th starts at 504 and ends exactly at 512; the next
// one wraps. Rows step by 17.
const GlyphAtlas::Glyph& GlyphAtlas::Add(const UnifontGlyph& glyph) {
    // Rows of glyphs, one page after another.
    if (mPenX + glyph.width > kPageSize) {
        mPenX = 0;
        mPenY += UnifontGlyph::kHeight + kGap;
    }
    if (mPages.empty() || mPenY + UnifontGlyph::kHeight > kPageSize) {
        mPages.push_back(
            {std::vector<std::uint32_t>(static_cast<std::size_t>(kPageSize) * kPageSize, kPaper), 1});
        mPenX = 0;
        mPenY = 0;
    }
    Page& page = mPages.back();
    for (int y = 0; y < UnifontGlyph::kHeight; ++y) {
        std::uint32_t* row = page.pixels.data() + static_cast<std::size_t>(mPenY + y) * kPageSize + mPenX;
        for (int x = 0; x < glyph.width; ++x) row[x] = glyph.Lit(x, y) ? kInk : kPaper;
    }
    // Raised after the texels are written, so a reader that compares revisions sees that its copy
    // of the page is stale.
    ++page.revision;
    const Glyph placed{static_cast<int>(mPages.size()) - 1, mPenX, mPenY, glyph.width, glyph.Blank()};
    mPenX += glyph.width + kGap;
    // Elements of an unordered_map keep their address on rehash, so pointers handed out by Find
    // outlive later additions.
    return mGlyphs.insert_or_assign(glyph.codepoint, placed).first->second;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t codepoint) {
    // What takes no room in a line draws nothing.
    if (UnifontAdvance(codepoint, UnifontGlyph::kHeight) == 0.0f) return nullptr;
    if (auto it = mGlyphs.find(codepoint); it != mGlyphs.end()) return &it->second;
    // Codepoints already noted as absent skip the bank, which would otherwise search the disk at
    // every draw.
    if (!mAbsent.contains(codepoint) && mBank) {
        if (auto glyph = mBank->Find(codepoint)) return &Add(*glyph);
        if (!mBank->Usable() && !mBankWarned) {
            mBankWarned = true;
            LogWarning("no font at {}: characters outside the glyph atlas are drawn as a box",
                       mBank->File().string());
        }
    }
    return Missing(codepoint);
}

const GlyphAtlas::Glyph* GlyphAtlas::Missing(char32_t codepoint) {
    mAbsent.insert(codepoint);
    // Ends the recursion: when the replacement character itself is absent, Find comes back here
    // and nothing is drawn.
    if (codepoint == utf8::kReplacement) return nullptr;
    return Find(utf8::kReplacement);
}

}  // namespace engine

/*
 * Writes small glyph files and looks up codepoints in them through UnifontBank. The bank searches
 * the file by position, so lines must be sorted by codepoint, while their lengths may differ.
 */
#include "engine/render/unifont_bank.hpp"

#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// 32 hex digits are 16 rows of two digits, a glyph 8 columns wide; Wide doubles that to 16.
std::string Narrow(const char* code) {
    return std::string(code) + ":" + std::string(32, '1');
}

std::string Wide(const char* code) {
    return std::string(code) + ":" + std::string(64, 'F');
}

// Binary mode keeps each line end a single byte on every platform. The stream closes on return,
// before a bank opens the file.
fs::path WriteBank(const std::vector<std::string>& lines, bool lastNewline) {
    fs::path file = bunstack::test::FreshTempDir() / "bank.hex";
    std::ofstream out(file, std::ios::binary);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out << lines[i];
        if (i + 1 < lines.size() || lastNewline) out << '\n';
    }
    return file;
}

TEST(UnifontBank, FindsEveryGlyphOfASortedFileAndNothingElse) {
    // Lines of both lengths, so the search lands mid-line at every width.
    const std::vector<std::string> lines = {Narrow("0020"), Narrow("0041"), Wide("3042"), Narrow("00E9"),
                                            Wide("AC00"),   Wide("D7A3"),   Wide("2000B")};
    std::vector<std::string> sorted = lines;
    std::swap(sorted[2], sorted[3]);  // 00E9 before 3042
    // The last line must be found whether or not a newline ends it.
    for (bool lastNewline : {true, false}) {
        UnifontBank bank(WriteBank(sorted, lastNewline));
        for (char32_t cp : {U' ', U'A', U'\u00E9', U'\u3042', U'\uAC00', U'\uD7A3', U'\U0002000B'}) {
            const auto glyph = bank.Find(cp);
            ASSERT_TRUE(glyph) << std::hex << static_cast<unsigned>(cp) << " newline " << lastNewline;
            EXPECT_EQ(glyph->codepoint, cp);
        }
        EXPECT_EQ(bank.Find(U'\uAC00')->width, 16);
        EXPECT_EQ(bank.Find(U'A')->width, 8);
        // Misses before the first line, in the gaps between lines, just past a neighbour, and
        // after the last line.
        for (char32_t cp : {U'\u0001', U'B', U'\u3041', U'\uD7A4', U'\U00030000'}) {
            EXPECT_FALSE(bank.Find(cp)) << std::hex << static_cast<unsigned>(cp);
        }
    }
}

TEST(UnifontBank, AMissingFileFindsNothing) {
    UnifontBank bank(bunstack::test::FreshTempDir() / "absent.hex");
    EXPECT_FALSE(bank.Find(U'A'));
    EXPECT_FALSE(bank.Usable());
}

}  // namespace
}  // namespace engine

// glyphgen: writes the game's glyph atlas and font from Unifont.
//   glyphgen <unifont.hex> <unifont_jp.hex> <output folder> <text file>...
// <output folder>/unifont.hex: the whole font, Japanese forms for the
// ideographs and kana; <output folder>/glyph_atlas.hex: its glyphs for every
// character of the text files, loaded when the game starts.

#include "engine/ui/unifont_metrics.hpp"
#include "japanese_forms.hpp"
#include "text_characters.hpp"
#include "unifont_file.hpp"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    using namespace bunstack::glyphgen;
    if (argc < 4) {
        std::cerr << "usage: glyphgen <unifont.hex> <unifont_jp.hex> <output folder> <text file>...\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[3];
        std::filesystem::create_directories(folder);
        const Font font = WithJapaneseForms(ReadUnifontFile(argv[1]), ReadUnifontFile(argv[2]));
        WriteUnifontFile(folder / "unifont.hex", font);

        std::vector<std::filesystem::path> texts(argv + 4, argv + argc);
        Font atlas;
        for (char32_t cp : TextCharacters(texts)) {
            // Control characters (line breaks) take no room and draw nothing.
            if (engine::UnifontAdvance(cp, 16) == 0.0f) continue;
            if (auto it = font.find(cp); it != font.end()) {
                atlas.insert(*it);
            } else {
                // Not fatal: the game draws a box for it.
                std::fprintf(stderr, "glyphgen: warning: Unifont has no glyph for U+%04X\n",
                             static_cast<unsigned>(cp));
            }
        }
        WriteUnifontFile(folder / "glyph_atlas.hex", atlas);
        std::cout << "glyphgen: " << atlas.size() << " glyphs in the atlas, " << font.size()
                  << " in the font\n";
    } catch (const std::exception& e) {
        std::cerr << "glyphgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

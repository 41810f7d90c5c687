/*
 * Collects the distinct code points of several text files into one ordered set. The set is seeded
 * before any file is read, so an empty file list still yields the seeds.
 */
#include "text_characters.hpp"

#include "engine/utf8.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace bunstack::glyphgen {

std::set<char32_t> TextCharacters(const std::vector<std::filesystem::path>& files) {
    std::set<char32_t> characters;
    for (char32_t cp = 0x20; cp <= 0x7E; ++cp) characters.insert(cp);
    characters.insert(engine::utf8::kReplacement);
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open " + file.string());
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // DecodeNext moves pos forward through the text, and the loop ends once it returns no
        // value.
        std::size_t pos = 0;
        while (auto cp = engine::utf8::DecodeNext(text, pos)) characters.insert(*cp);
    }
    return characters;
}

}  // namespace bunstack::glyphgen

/*
 * Decodes, encodes, checks and measures UTF-8 without keeping state between calls. The functions
 * that walk a string all go through DecodeNext, which holds the rules on malformed input, so they
 * agree on where each codepoint starts. Those that rebuild a string codepoint by codepoint pair it
 * with Append.
 */
#include "engine/utf8.hpp"

namespace engine::utf8 {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

}  // namespace

std::optional<char32_t> DecodeNext(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }

    // The lead byte gives the length, the top bits of the value and the smallest value that length
    // may encode. For E2 82 AC the lead gives length 3 and 0x2; shifting in 0x02 and 0x2C makes
    // 0x20AC.
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }

    // Tested before the loop reads ahead, so no index runs past the end.
    if (pos + length > text.size()) {
        ++pos;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        // Only the lead byte is skipped, so what follows a broken sequence is still decoded: E2 41
        // 42 gives U+FFFD, 'A', 'B'.
        if (!IsContinuation(byte)) {
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (byte & 0x3F);
    }
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, and is refused as overlong.
    if (cp < minimum || cp > 0x10FFFF || surrogate) {
        ++pos;
        return kReplacement;
    }
    pos += length;
    return cp;
}

void Append(std::string& out, char32_t cp) {
    // Swapped first, so the branches below meet only values that four bytes can hold.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: 0xC0 | 0x03, then 0x80 | 0x29.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsValid(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const auto cp = DecodeNext(text, pos);
        // A literal U+FFFD in the input is three bytes; a replacement for bad
        // input advances by one.
        if (*cp == kReplacement && pos - start == 1) return false;
    }
    return true;
}

std::string Sanitize(std::string_view text) {
    std::string out;
    // Only a first guess: a malformed byte grows to the three bytes of U+FFFD.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (auto cp = DecodeNext(text, pos)) Append(out, *cp);
    return out;
}

std::string DropControlChars(std::string_view text, bool keepNewlines) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (auto cp = DecodeNext(text, pos)) {
        // Malformed bytes are not dropped: they arrive as U+FFFD, which is no control character.
        if (IsControl(*cp) && !(keepNewlines && *cp == U'\n')) continue;
        Append(out, *cp);
    }
    return out;
}

// Each malformed byte that DecodeNext steps over counts as one codepoint.
std::size_t CountCodepoints(std::string_view text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (DecodeNext(text, pos)) ++count;
    return count;
}

std::string Truncate(std::string_view text, std::size_t maxCodepoints) {
    std::size_t pos = 0;
    // The limit is tested before DecodeNext, which would otherwise move pos one codepoint too far.
    // Malformed bytes within the limit are copied as they stand, not replaced.
    for (std::size_t n = 0; n < maxCodepoints && DecodeNext(text, pos); ++n) {
    }
    return std::string(text.substr(0, pos));
}

bool IsWide(char32_t cp) {
    struct Span {
        char32_t first;
        char32_t last;
    };
    // East Asian Wide and Fullwidth blocks, in ascending order.
    static constexpr Span kWide[] = {
        {0x1100, 0x115F},    // Hangul Jamo initials
        {0x2E80, 0x303E},    // CJK radicals, punctuation
        {0x3041, 0x33FF},    // kana, CJK symbols, compatibility
        {0x3400, 0x4DBF},    // CJK extension A
        {0x4E00, 0x9FFF},    // CJK unified ideographs
        {0xA000, 0xA4CF},    // Yi
        {0xA960, 0xA97F},    // Hangul Jamo extended A
        {0xAC00, 0xD7A3},    // Hangul syllables
        {0xF900, 0xFAFF},    // CJK compatibility ideographs
        {0xFE30, 0xFE4F},    // CJK compatibility forms
        {0xFF00, 0xFF60},    // fullwidth forms
        {0xFFE0, 0xFFE6},    // fullwidth signs
        {0x1F300, 0x1F64F},  // pictographs, emoticons
        {0x1F900, 0x1F9FF},  // supplemental symbols
        {0x20000, 0x2FFFD},  // CJK extensions B..
        {0x30000, 0x3FFFD},
    };
    for (const Span& span : kWide) {
        // The spans ascend, so a codepoint below this one's start cannot be in a later one: U+3040
        // misses the second span and stops at the third, which starts at 0x3041.
        if (cp < span.first) return false;
        if (cp <= span.last) return true;
    }
    return false;
}

}  // namespace engine::utf8

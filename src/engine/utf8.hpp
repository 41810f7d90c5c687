#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Replacement for any byte sequence that is not well-formed UTF-8.
inline constexpr char32_t kReplacement = U'\uFFFD';

// Decodes the codepoint starting at text[pos] and advances pos past it.
// Malformed input (bad lead byte, truncated or overlong sequence, surrogate,
// value above U+10FFFF) yields kReplacement and advances by one byte, so a
// loop over a string always terminates. Returns nullopt at the end.
std::optional<char32_t> DecodeNext(std::string_view text, std::size_t& pos);

// Appends the UTF-8 encoding of cp; invalid codepoints append kReplacement.
void Append(std::string& out, char32_t cp);

bool IsValid(std::string_view text);

// Malformed sequences replaced by U+FFFD.
std::string Sanitize(std::string_view text);

// Drops C0/C1 control characters and DEL; newlines and tabs go too unless
// keepNewlines is set (then '\n' stays).
std::string DropControlChars(std::string_view text, bool keepNewlines = false);

std::size_t CountCodepoints(std::string_view text);

// At most maxCodepoints codepoints, never cutting a sequence in half.
std::string Truncate(std::string_view text, std::size_t maxCodepoints);

// East Asian wide or fullwidth (Hangul, CJK, kana, fullwidth forms): such a
// glyph takes two cells of a monospace layout.
bool IsWide(char32_t cp);

}  // namespace engine::utf8

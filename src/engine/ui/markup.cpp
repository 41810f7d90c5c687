/*
 * Splits a marked-up string into plain text and a list of colour spans in one pass, with a stack
 * holding the colours still open. Each tag changes the colour at the current end of the output, so
 * span offsets count bytes of the text without its tags.
 */
#include "engine/ui/markup.hpp"

#include <algorithm>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "[RRGGBB]" at the start of s.
std::optional<Color> ColorTag(std::string_view s) {
    if (s.size() < 8 || s[0] != '[' || s[7] != ']') return std::nullopt;
    std::uint32_t rgb = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        const int d = HexDigit(s[i]);
        if (d < 0) return std::nullopt;
        rgb = (rgb << 4) | static_cast<std::uint32_t>(d);
    }
    return Color::Hex(rgb);
}

}  // namespace

std::size_t StyledText::SpanAt(std::size_t byte) const {
    // Finds the first span starting after byte; the one before it is in force. With spans at 0 and
    // 5, byte 4 gives index 0 and byte 5 gives index 1.
    auto it = std::upper_bound(spans.begin(), spans.end(), byte,
                               [](std::size_t b, const Span& span) { return b < span.begin; });
    return it == spans.begin() ? 0 : static_cast<std::size_t>(it - spans.begin()) - 1;
}

void ParseMarkup(std::string_view source, bool markup, StyledText& out) {
    out.text.clear();
    out.spans.clear();
    // setColor reads spans.back(), so this first span must exist before any tag is met.
    out.spans.push_back({0, std::nullopt});
    if (!markup) {
        out.text.assign(source);
        return;
    }
    out.text.reserve(source.size());

    std::vector<Color> stack;
    auto setColor = [&out](std::optional<Color> color) {
        // Tags with no text between them share one span, which keeps the begin values distinct:
        // "[FF0000][00FF00]a" leaves a single green span at 0.
        if (out.spans.back().begin == out.text.size()) {
            out.spans.back().color = color;  // nothing drawn in the previous colour
        } else {
            out.spans.push_back({out.text.size(), color});
        }
    };

    std::size_t i = 0;
    while (i < source.size()) {
        if (source[i] == '[') {
            const std::string_view rest = source.substr(i);
            if (auto color = ColorTag(rest)) {
                stack.push_back(*color);
                setColor(*color);
                i += 8;
                continue;
            }
            if (rest.starts_with("[-]") && !stack.empty()) {
                stack.pop_back();
                setColor(stack.empty() ? std::nullopt : std::optional<Color>(stack.back()));
                i += 3;
                continue;
            }
        }
        out.text.push_back(source[i]);
        ++i;
    }
}

}  // namespace engine

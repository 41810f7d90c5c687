#pragma once

#include "engine/math.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text with its colour markup taken out: "[RRGGBB]" starts a colour, "[-]"
// returns to the one before (colours nest). Anything else in brackets, and a
// "[-]" with nothing to close, stays in the text as written.
struct StyledText {
    struct Span {
        std::size_t begin = 0;       // byte offset into text
        std::optional<Color> color;  // nullopt: the label's own colour
    };

    std::string text;
    std::vector<Span> spans;  // sorted by begin; the first starts at 0

    // Colour in force at a byte offset (index into spans).
    std::size_t SpanAt(std::size_t byte) const;
};

// Reuses out's buffers. With markup off the text is taken literally.
void ParseMarkup(std::string_view source, bool markup, StyledText& out);

}  // namespace engine

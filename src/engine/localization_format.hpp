#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Fills "{0}", "{1}", ... (any {fmt} replacement field) from args. The text of
// an argument is inserted as it is and never scanned for fields itself. A
// pattern {fmt} cannot read (a lone brace, an index past the arguments) comes
// back unchanged, so a bad translation shows its raw text instead of failing.
std::string FormatPattern(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace engine

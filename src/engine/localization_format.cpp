/*
 * Substitutes string arguments into a pattern through {fmt}. Since each argument is text, a
 * numeric field such as {0:d} also counts as unreadable.
 */
#include "engine/localization_format.hpp"

#include <fmt/args.h>
#include <fmt/format.h>

namespace engine {

std::string FormatPattern(std::string_view pattern, const std::vector<std::string>& args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    store.reserve(args.size(), 0);
    // Views avoid copies; args outlives the call.
    for (const std::string& arg : args) store.push_back(std::string_view(arg));
    try {
        return fmt::vformat(pattern, store);
    } catch (const fmt::format_error&) {
        return std::string(pattern);
    }
}

}  // namespace engine

/*
 * Turns a page's query string into the same options the command line gives. ParsePageQuery splits
 * the query into pairs, decodes them and rewrites known names as "--name" or "--name=value"
 * arguments, which ParseCommandLine then checks. The report switch stays with the page, and
 * unknown names are collected instead of failing the parse.
 */
#include "app/page_options.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace bunstack {

namespace {

constexpr std::string_view kSwitches[] = {"autoplay", "autoplay-errands", "monkey", "headless", "report"};
// A name must be listed here or among the switches to reach the command line parser.
constexpr std::string_view kValued[] = {
    "seed", "lang", "autoplay-games", "autoplay-skill", "frames", "max-game-seconds", "ads", "services"};

bool IsSwitch(std::string_view name) {
    return std::find(std::begin(kSwitches), std::end(kSwitches), name) != std::end(kSwitches);
}

bool IsValued(std::string_view name) {
    return std::find(std::begin(kValued), std::end(kValued), name) != std::end(kValued);
}

// Empty for anything but a hex digit, which lets Decode tell an escape from a plain '%'.
std::optional<int> HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// application/x-www-form-urlencoded: '+' is a space, "%41" a byte; a '%'
// without two hex digits stays as it is.
std::string Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) && HexValue(text[i + 2])) {
            // For "%41" this is 4 * 16 + 1 = 65, the letter A. The bounds test above keeps a
            // cut-off "%4" at the end of the text as it is.
            out += static_cast<char>(*HexValue(text[i + 1]) * 16 + *HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<bool> SwitchValue(std::string_view value) {
    // A bare name has an empty value and counts as on, so "?monkey" equals "?monkey=1".
    if (value.empty() || value == "1" || value == "true") return true;
    if (value == "0" || value == "false") return false;
    return std::nullopt;
}

}  // namespace

PageParseResult ParsePageQuery(std::string_view query) {
    if (query.starts_with('?')) query.remove_prefix(1);
    PageOptions page;
    // The command line's own parser checks the values, so both say the same.
    std::vector<std::string> args;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // "seed=7&monkey" yields the pair "seed=7" and leaves "monkey"; with no '&' left the rest
        // becomes empty and the loop ends.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        // The split comes before decoding, so an escaped '&' or '=' stays part of its text, and
        // only the first '=' separates.
        const std::size_t eq = pair.find('=');
        const std::string name = Decode(pair.substr(0, eq));
        const std::string value = eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1));
        if (IsSwitch(name)) {
            const std::optional<bool> on = SwitchValue(value);
            if (!on) {
                return CommandLineError{
                    fmt::format("bunstack: bad value '{}' for {}: expected 1 or 0", value, name)};
            }
            // A switch that is off adds no argument, since the command line form has only the bare
            // name.
            if (name == "report")
                page.report = *on;
            else if (*on)
                args.push_back("--" + name);
        } else if (IsValued(name)) {
            args.push_back(fmt::format("--{}={}", name, value));
        } else {
            page.ignored.push_back(name);
        }
    }
    // The views point into the strings of `args`, so they are made once it has stopped growing;
    // another push_back could move the strings.
    std::vector<std::string_view> views(args.begin(), args.end());
    ParseResult parsed = ParseCommandLine(std::span<const std::string_view>(views));
    if (auto* error = std::get_if<CommandLineError>(&parsed)) return *error;
    page.options = std::get<Options>(parsed);
    return page;
}

}  // namespace bunstack

#pragma once

#include "app/command_line.hpp"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bunstack {

// What a page's address tells the game: the command line's flags that make
// sense in a browser, as URL parameters (?seed=42&lang=Korean&autoplay=1).
struct PageOptions {
    Options options;
    // report=1: the run's report goes to the page when the run ends.
    bool report = false;
    // Parameters the game does not know (a link's tracking tags): ignored.
    std::vector<std::string> ignored;
};

using PageParseResult = std::variant<PageOptions, CommandLineError>;

// Reads a URL's query ("?a=1&b=2" or "a=1&b=2", percent-encoded). Switches
// (autoplay, autoplay-errands, monkey, headless, report) take 1, true or
// nothing to turn on and 0 or false to stay off; the other parameters take the
// values their flags take, checked the same way, with the same one-line error.
PageParseResult ParsePageQuery(std::string_view query);

}  // namespace bunstack

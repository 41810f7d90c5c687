#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bunstack {

// Everything the executable can be told on its command line.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool paintEveryFrame = false;
    std::optional<std::uint64_t> frames;  // run this many frames, then quit
    std::filesystem::path dataDir;        // empty: the user's data folder
    std::optional<std::uint64_t> seed;    // empty: seeded from the clock
    std::optional<std::string> language;  // empty: the system language
    int windowWidth = 450;
    int windowHeight = 800;
    bool windowGiven = false;
    bool fullscreen = false;
    std::filesystem::path screenshotDir;         // empty: no screenshots
    float screenshotEvery = 1.0f;                // game seconds
    std::filesystem::path reportFile;            // empty: no report
    std::string adsMode = "normal";              // normal | nofill | offline
    std::string servicesMode = "normal";         // normal | offline
    bool autoplay = false;                       // a built-in player takes the taps
    std::optional<std::uint64_t> autoplayGames;  // quit after this many game overs
    float autoplaySkill = 0.7f;                  // 0 slow and clumsy .. 1 quick and sure
    bool autoplayErrands = false;                // the built-in player also summons and saves burgers
    bool monkey = false;                         // random gestures around the built-in player
    std::optional<float> maxGameSeconds;         // quit after this much game time
};

// One flag: its name, the value it takes (empty for a switch), what --help
// says about it, and how it lands in Options. Apply returns an error text
// ("expected ...") for a bad value.
struct FlagSpec {
    std::string_view name;
    std::string_view valueName;
    std::string_view defaultText;
    std::string_view help;
    std::function<std::optional<std::string>(Options&, std::string_view value)> apply;
};

// The flags the game understands; adding a flag is adding an entry here.
const std::vector<FlagSpec>& Flags();

struct CommandLineError {
    std::string message;  // one line, names the flag and the value
};

using ParseResult = std::variant<Options, CommandLineError>;

// Accepts "--flag value" and "--flag=value". args excludes the program name.
ParseResult ParseCommandLine(std::span<const std::string_view> args);
ParseResult ParseCommandLine(int argc, const char* const* argv);

// The --help text: usage, then every flag with its default.
std::string HelpText();

}  // namespace bunstack

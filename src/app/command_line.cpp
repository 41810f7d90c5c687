/*
 * Turns the program's arguments into an Options record or a single error line. MakeFlags builds
 * one table that drives both parsing and the help text: each entry carries its names, its help and
 * a function that checks a value and writes it into Options. ParseCommandLine walks the arguments
 * from left to right, finds the entry, settles where its value comes from and calls that function.
 * A text returned from it is an error and ends the parse; nullopt means the value was stored.
 */
#include "app/command_line.hpp"

#include "platform/ads/ads_network_settings.hpp"
#include "platform/gameservices/game_services_settings.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace bunstack {

namespace {

using Apply = std::optional<std::string>;

// The longest span of game time a flag takes, about 31 years.
constexpr double kMaxSeconds = 1e9;
// Both the lowest --screenshot-every and the value that slightly short input is raised to; it
// matches the fixed frame of a headless run.
constexpr double kOneFrame = 1.0 / 60.0;
// What a value of 1/60 written to six decimals falls short of it by.
constexpr double kFrameSlack = 1e-6;

// Nothing else in the text; a number too large for T is no number either.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    // The view need not end in a zero byte, so the end is passed along and later compared with
    // ptr: "12x" stops at the x and is refused.
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Digits with an optional sign, point and exponent, and nothing else: what
// strtod reads beyond that (spaces, "+", hexadecimal, "inf", "nan") is no
// decimal here.
bool IsDecimal(std::string_view text) {
    // One index moves through the text and each part takes what it can. For "-1.5e3" the sign
    // moves it to 1, the mantissa counts two digits, the exponent one, and the index ends at 6,
    // the length of the text.
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Digits on either side of the point will do, so "5." and ".5" pass while "." and "-" do not.
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        // An exponent mark must be followed by digits: "1e" and "1e-" are refused.
        if (digits() == 0) return false;
    }
    return i == text.size();
}

// A finite decimal number; values beyond a double, or too small for one, are
// none. (Read with strtod: not every standard library reads floating point
// with from_chars. The game never changes its locale, so the point is '.'.)
std::optional<double> ParseDecimal(std::string_view text) {
    if (!IsDecimal(text)) return std::nullopt;
    // strtod needs a terminating zero, which a view into "--flag=value" or a longer text does not
    // promise.
    const std::string copy(text);
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    const double value = std::strtod(copy.c_str(), nullptr);
    if (errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string WholeRange(std::string_view what, std::uint64_t low) {
    return fmt::format("expected a whole number{} from {} to {}", what, low,
                       std::numeric_limits<std::uint64_t>::max());
}

// Stores a whole number of at least low, or returns the error text and leaves the target as it
// was. With low 1, "--frames 0" is refused, while "--seed 0" passes with low 0. A minus sign is
// refused too, because from_chars takes none for an unsigned type.
Apply SetWhole(std::optional<std::uint64_t>& target, std::string_view value, std::string_view what,
               std::uint64_t low) {
    const auto n = ParseNumber<std::uint64_t>(value);
    if (!n || *n < low) return WholeRange(what, low);
    target = *n;
    return std::nullopt;
}

Apply SetPath(std::filesystem::path& target, std::string_view value) {
    // An empty path in Options means the flag was not given, so it cannot be accepted as a value.
    if (value.empty()) return "expected a path";
    target = std::filesystem::path(value);
    return std::nullopt;
}

Apply ParseWindow(Options& o, std::string_view value) {
    constexpr int kMin = 90;
    constexpr int kMax = 16384;
    // Split at the first x. In "450x800x2" the second side becomes "800x2" and fails the digit
    // test below.
    const auto x = value.find('x');
    if (x == std::string_view::npos) return "expected WIDTHxHEIGHT, for example 450x800";
    const std::string_view sides[] = {value.substr(0, x), value.substr(x + 1)};
    int size[2] = {};
    for (int i = 0; i < 2; ++i) {
        // Digits are tested first because ParseNumber would read "-450" as an int, and the user
        // would then get the range message instead of the format one.
        const bool digits =
            !sides[i].empty() && sides[i].find_first_not_of("0123456789") == std::string_view::npos;
        if (!digits) return "expected WIDTHxHEIGHT, for example 450x800";
        const auto n = ParseNumber<int>(sides[i]);  // none when too large for an int
        if (!n || *n < kMin || *n > kMax)
            return fmt::format("expected each side between {} and {} pixels", kMin, kMax);
        size[i] = *n;
    }
    // Written only after both sides have passed, so "450x9" changes neither side.
    o.windowWidth = size[0];
    o.windowHeight = size[1];
    // Tells an explicit "450x800" from the default of the same size.
    o.windowGiven = true;
    return std::nullopt;
}

Apply ParseLanguage(Options& o, std::string_view value) {
    // The match is exact, including case: "korean" is refused.
    for (std::string_view known : {"English", "Korean", "Japanese"}) {
        if (value == known) {
            o.language = std::string(known);
            return std::nullopt;
        }
    }
    return "expected English, Korean or Japanese";
}

// Entries appear in --help in this order. The default text is only printed; the working default is
// the initialiser in Options, so a change to one needs the same change in the other. Switches
// receive an empty value, which their functions ignore.
std::vector<FlagSpec> MakeFlags() {
    return {
        {"--help", "", "", "show this help and exit",
         [](Options& o, std::string_view) -> Apply {
             // Only noted here: parsing goes on, so a bad flag after --help still gives an error.
             o.help = true;
             return std::nullopt;
         }},
        {"--version", "", "", "print the version and exit",
         [](Options& o, std::string_view) -> Apply {
             o.version = true;
             return std::nullopt;
         }},
        {"--headless", "", "off",
         "run without a window or sound, at fixed 1/60 s frames, as fast as possible",
         [](Options& o, std::string_view) -> Apply {
             o.headless = true;
             return std::nullopt;
         }},
        {"--paint-every-frame", "", "off",
         "with --headless, paint every frame in software as a window would (to measure drawing)",
         [](Options& o, std::string_view) -> Apply {
             o.paintEveryFrame = true;
             return std::nullopt;
         }},
        {"--frames", "N", "run until closed", "quit after N frames",
         [](Options& o, std::string_view v) { return SetWhole(o.frames, v, " of frames", 1); }},
        {"--data-dir", "DIR", "$XDG_DATA_HOME/bunstack, else ~/.local/share/bunstack",
         "where the preferences and records are kept",
         [](Options& o, std::string_view v) { return SetPath(o.dataDir, v); }},
        {"--seed", "N", "from the clock",
         "seed of the game's randomness; a headless run is repeatable under one seed",
         [](Options& o, std::string_view v) { return SetWhole(o.seed, v, "", 0); }},
        {"--lang", "English|Korean|Japanese", "the system language", "language of the interface",
         ParseLanguage},
        {"--window", "WxH", "450x800", "window size in pixels", ParseWindow},
        {"--fullscreen", "", "off", "start in full screen (F11 toggles)",
         [](Options& o, std::string_view) -> Apply {
             o.fullscreen = true;
             return std::nullopt;
         }},
        {"--screenshot", "DIR", "none",
         "write DIR/NNNNNN.png every --screenshot-every seconds and one at exit",
         [](Options& o, std::string_view v) { return SetPath(o.screenshotDir, v); }},
        {"--screenshot-every", "SECONDS", "1.0",
         "game seconds between screenshots, at least one frame (1/60)",
         // At most one picture a frame: a shorter interval would only repeat it.
         [](Options& o, std::string_view v) -> Apply {
             const auto s = ParseDecimal(v);
             // The slack lets a rounded frame length through: "0.016666" is about 0.0000007 below
             // 1/60, within the 0.000001 allowed.
             if (!s || *s < kOneFrame - kFrameSlack || *s > kMaxSeconds)
                 return fmt::format("expected a number of seconds from 1/60 (one frame) to {}", kMaxSeconds);
             // A value let in by the slack is raised to a full frame, so the stored interval is
             // not below 1/60 beyond float rounding.
             o.screenshotEvery = static_cast<float>(std::max(*s, kOneFrame));
             return std::nullopt;
         }},
        {"--report", "FILE", "none", "write a JSON summary of the run to FILE at exit",
         [](Options& o, std::string_view v) { return SetPath(o.reportFile, v); }},
        {"--ads", "normal|nofill|offline", "normal",
         "house adverts that load, load nothing, or find no network",
         [](Options& o, std::string_view v) -> Apply {
             // ForMode serves here only to test the name; Options keeps the text.
             if (!platform::AdsNetworkSettings::ForMode(v)) return "expected normal, nofill or offline";
             o.adsMode = std::string(v);
             return std::nullopt;
         }},
        {"--services", "normal|offline", "normal", "game services that sign in, or fail to",
         [](Options& o, std::string_view v) -> Apply {
             if (!platform::GameServicesSettings::ForMode(v)) return "expected normal or offline";
             o.servicesMode = std::string(v);
             return std::nullopt;
         }},
        {"--autoplay", "", "off",
         "a built-in player presses Play, taps the tiles, answers the offers and plays again",
         [](Options& o, std::string_view) -> Apply {
             o.autoplay = true;
             return std::nullopt;
         }},
        {"--autoplay-games", "N", "play on", "quit after N game overs",
         [](Options& o, std::string_view v) { return SetWhole(o.autoplayGames, v, " of games", 1); }},
        {"--autoplay-skill", "0..1", "0.7",
         "how quick and sure the built-in player is: its delay between taps and its mistakes",
         [](Options& o, std::string_view v) -> Apply {
             const auto s = ParseDecimal(v);
             // Both ends are allowed. ParseDecimal has already refused "nan", which would slip
             // through these comparisons because each of them would be false.
             if (!s || *s < 0.0 || *s > 1.0) return "expected a number from 0 to 1";
             o.autoplaySkill = static_cast<float>(*s);
             return std::nullopt;
         }},
        {"--autoplay-errands", "", "off",
         "the built-in player also summons characters and saves custom burgers when the profile allows",
         [](Options& o, std::string_view) -> Apply {
             // Errands imply the built-in player, so --autoplay need not be given as well.
             o.autoplay = true;
             o.autoplayErrands = true;
             return std::nullopt;
         }},
        {"--monkey", "", "off",
         "random presses, releases, drags and back keys on every screen, around the built-in player",
         [](Options& o, std::string_view) -> Apply {
             o.monkey = true;
             return std::nullopt;
         }},
        {"--max-game-seconds", "S", "no limit", "quit after S seconds of game time",
         [](Options& o, std::string_view v) -> Apply {
             const auto s = ParseDecimal(v);
             // Zero is refused, since having no limit is expressed by leaving the flag out.
             if (!s || *s <= 0.0 || *s > kMaxSeconds)
                 return fmt::format("expected a number of seconds above 0, up to {}", kMaxSeconds);
             o.maxGameSeconds = static_cast<float>(*s);
             return std::nullopt;
         }},
    };
}

// Returns a pointer into the static table, which stays valid because the table is const and is
// never rebuilt. Names must match in full; abbreviations are not found.
const FlagSpec* FindFlag(std::string_view name) {
    for (const auto& flag : Flags())
        if (flag.name == name) return &flag;
    return nullptr;
}

}  // namespace

const std::vector<FlagSpec>& Flags() {
    // Built on the first call and shared by parsing and help from then on.
    static const std::vector<FlagSpec> flags = MakeFlags();
    return flags;
}

ParseResult ParseCommandLine(std::span<const std::string_view> args) {
    // One record collects all flags, so a repeated flag overwrites its earlier value. On an error
    // it is dropped whole and the caller gets no half-read options.
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> inlineValue;
        // Only the first equals sign splits, so "--data-dir=a=b" gives the flag "--data-dir" and
        // the value "a=b".
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const FlagSpec* flag = FindFlag(arg);
        // Plain words without dashes end here too, as no entry has such a name. The message quotes
        // the whole argument, including anything after the equals sign.
        if (!flag) return CommandLineError{fmt::format("bunstack: unknown flag '{}' (see --help)", args[i])};

        std::string_view value;
        if (flag->valueName.empty()) {
            // The test is whether an equals sign was there, not whether text followed it, so
            // "--headless=" is refused as well.
            if (inlineValue) return CommandLineError{fmt::format("bunstack: {} takes no value", flag->name)};
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // Takes the next argument whatever it looks like, even one with dashes, and moves the
            // index so that the loop does not read it again as a flag.
            value = args[++i];
        } else {
            return CommandLineError{
                fmt::format("bunstack: {} needs a value {}", flag->name, flag->valueName)};
        }
        // The value may be empty here, as in "--data-dir=", so each function that takes a value
        // has to refuse that itself.
        if (auto error = flag->apply(options, value))
            return CommandLineError{
                fmt::format("bunstack: bad value '{}' for {}: {}", value, flag->name, *error)};
    }
    return options;
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // Starts at 1 to leave out the program name. The views point into argv, which is enough
    // because the flag functions copy the text they keep.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseCommandLine(std::span<const std::string_view>(args));
}

std::string HelpText() {
    std::string text =
        "Usage: bunstack [flags]\n\nBuild burgers layer by layer before the time bar runs out.\n\n";
    for (const auto& flag : Flags()) {
        std::string head(flag.name);
        if (!flag.valueName.empty()) head += fmt::format(" {}", flag.valueName);
        // The name and its value are padded to 34 columns to line up the help. The longest head
        // now is --lang with its three languages, 30 characters; one above 34 would not be cut but
        // would push its text to the right.
        text += fmt::format("  {:<34} {}", head, flag.help);
        // --help and --version have no default text and so get no empty brackets.
        if (!flag.defaultText.empty()) text += fmt::format(" (default: {})", flag.defaultText);
        text += '\n';
    }
    return text;
}

}  // namespace bunstack

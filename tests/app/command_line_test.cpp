/*
 * Pins down what the command line accepts, where each value lands in Options, and what the error
 * says when input is refused. Tests reach the parser through Parse, which hands back the raw
 * variant, or through ParseOk, which unwraps it and records a failure on refusal. Accepted input
 * is compared field by field, partly through the PlayerFlagCase table; refused input runs through
 * the BadCase table, whose strings are searched for in the message. The help text is checked
 * against Flags(), so each flag's name, value name and default must be printed on one line.
 */
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bunstack {
namespace {

// The span looks into the by-value vector, which lives until the call returns. The views inside it
// point at string literals, so they stay valid even longer.
ParseResult Parse(std::vector<std::string_view> args) {
    return ParseCommandLine(std::span<const std::string_view>(args));
}

// A refusal is recorded as a non-fatal failure and default Options come back, so the caller's
// later checks still run. The ASSERT macros can't be used here, because they need a function
// returning void.
Options ParseOk(std::vector<std::string_view> args) {
    auto result = Parse(std::move(args));
    if (auto* error = std::get_if<CommandLineError>(&result)) ADD_FAILURE() << error->message;
    return std::holds_alternative<Options>(result) ? std::get<Options>(result) : Options{};
}

TEST(CommandLine, NoFlagsGivesTheDefaults) {
    const Options o = ParseOk({});
    EXPECT_FALSE(o.help);
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.paintEveryFrame);
    // An empty optional, not a zero: without the flag there is no frame limit to compare against.
    EXPECT_FALSE(o.frames);
    EXPECT_TRUE(o.dataDir.empty());
    EXPECT_FALSE(o.seed);
    EXPECT_FALSE(o.language);
    EXPECT_EQ(o.windowWidth, 450);
    EXPECT_EQ(o.windowHeight, 800);
    // The width and height hold 450 and 800 even when nobody asked for them; this flag is what
    // tells a requested size from the default one.
    EXPECT_FALSE(o.windowGiven);
    EXPECT_FALSE(o.fullscreen);
    EXPECT_TRUE(o.screenshotDir.empty());
    EXPECT_FLOAT_EQ(o.screenshotEvery, 1.0f);
    EXPECT_TRUE(o.reportFile.empty());
    EXPECT_EQ(o.adsMode, "normal");
    EXPECT_EQ(o.servicesMode, "normal");
    EXPECT_FALSE(o.autoplay);
    EXPECT_FALSE(o.autoplayGames);
    EXPECT_FLOAT_EQ(o.autoplaySkill, 0.7f);
    EXPECT_FALSE(o.monkey);
    EXPECT_FALSE(o.maxGameSeconds);
}

TEST(CommandLine, EveryFlagLandsInItsOption) {
    // Every value differs from its default, so a flag that is ignored shows up. Switches stand
    // between flags that take values: a switch that swallowed its neighbour would shift everything
    // after it.
    const Options o = ParseOk({"--headless",   "--paint-every-frame",
                               "--frames",     "120",
                               "--data-dir",   "/tmp/d",
                               "--seed",       "42",
                               "--lang",       "Korean",
                               "--window",     "720x1280",
                               "--fullscreen", "--screenshot",
                               "shots",        "--screenshot-every",
                               "0.5",          "--report",
                               "r.json",       "--ads",
                               "nofill",       "--services",
                               "offline"});
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.paintEveryFrame);
    EXPECT_EQ(o.frames, 120u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.language, "Korean");
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
    EXPECT_TRUE(o.windowGiven);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_FLOAT_EQ(o.screenshotEvery, 0.5f);
    EXPECT_EQ(o.reportFile, "r.json");
    EXPECT_EQ(o.adsMode, "nofill");
    EXPECT_EQ(o.servicesMode, "offline");
}

// One command line with the full state expected of the five player options. Options the row does
// not set must keep their defaults, such as a skill of 0.7.
struct PlayerFlagCase {
    std::vector<std::string_view> args;
    bool autoplay;
    std::optional<std::uint64_t> games;
    float skill;
    bool monkey;
    std::optional<float> maxSeconds;
};

class PlayerFlags : public ::testing::TestWithParam<PlayerFlagCase> {};

TEST_P(PlayerFlags, LandInTheirOptions) {
    const PlayerFlagCase& c = GetParam();
    const Options o = ParseOk(c.args);
    EXPECT_EQ(o.autoplay, c.autoplay);
    EXPECT_EQ(o.autoplayGames, c.games);
    EXPECT_FLOAT_EQ(o.autoplaySkill, c.skill);
    EXPECT_EQ(o.monkey, c.monkey);
    // Compared exactly, which works because 60 and 0.5 both have an exact float form.
    EXPECT_EQ(o.maxGameSeconds, c.maxSeconds);
}

// The skill rows show that giving a skill does not turn autoplay on, and that both ends of its
// range, 0 and 1, are accepted. Likewise --autoplay-games=1 sets the count and leaves autoplay
// false.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerFlags,
    ::testing::Values(
        PlayerFlagCase{{"--autoplay"}, true, std::nullopt, 0.7f, false, std::nullopt},
        PlayerFlagCase{{"--autoplay", "--autoplay-games", "3", "--autoplay-skill", "0.25"},
                       true,
                       3u,
                       0.25f,
                       false,
                       std::nullopt},
        PlayerFlagCase{{"--autoplay-skill=0"}, false, std::nullopt, 0.0f, false, std::nullopt},
        PlayerFlagCase{{"--autoplay-skill", "1"}, false, std::nullopt, 1.0f, false, std::nullopt},
        PlayerFlagCase{{"--monkey", "--max-game-seconds", "60"}, false, std::nullopt, 0.7f, true, 60.0f},
        PlayerFlagCase{{"--max-game-seconds=0.5", "--autoplay-games=1"}, false, 1u, 0.7f, false, 0.5f}));

// The joined form must give the same result as two separate arguments. An empty value after the
// sign is refused, as the --report= row below shows.
TEST(CommandLine, ValueMayFollowAnEqualsSign) {
    const Options o = ParseOk({"--frames=7", "--lang=Japanese"});
    EXPECT_EQ(o.frames, 7u);
    EXPECT_EQ(o.language, "Japanese");
}

// Repeating a flag is not an error; the earlier value is simply replaced, so 1 gives way to 2.
TEST(CommandLine, LaterFlagWins) {
    EXPECT_EQ(ParseOk({"--seed", "1", "--seed", "2"}).seed, 2u);
}

struct BadCase {
    std::vector<std::string_view> args;
    // Only a part of the message, so its other wording may change. Rows such as "'0' for --frames"
    // include the quotes, which ties the rejected text to the flag it was given for.
    std::string mustMention;
};

class CommandLineRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRejects, WithOneLineNamingTheCulprit) {
    auto result = Parse(GetParam().args);
    // Has to stop the test on failure: the std::get below throws when the variant holds Options
    // instead.
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(result));
    const std::string& message = std::get<CommandLineError>(result).message;
    EXPECT_NE(message.find(GetParam().mustMention), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

// A word after a value flag is its value even with a leading dash, so -3 is reported as a bad
// number and not as an unknown flag. Limits are tried just outside: 10x10 is under 90 pixels,
// 0.0166 is under 1/60 (0.01666...), and 18446744073709551616 is 2^64, one too many for 64 bits.
// Names are case-sensitive, and nofill, valid for --ads, is refused for --services. 1e-400 is
// refused too, although it lies between 0 and 1, because it is too small for a double.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRejects,
    ::testing::Values(
        BadCase{{"--autoplya"}, "'--autoplya'"}, BadCase{{"-h"}, "'-h'"}, BadCase{{"frames"}, "'frames'"},
        BadCase{{"--frames"}, "--frames needs a value"}, BadCase{{"--frames", "0"}, "'0' for --frames"},
        BadCase{{"--frames", "-3"}, "'-3' for --frames"}, BadCase{{"--frames", "12x"}, "'12x' for --frames"},
        BadCase{{"--seed", "abc"}, "'abc' for --seed"}, BadCase{{"--lang", "French"}, "'French' for --lang"},
        BadCase{{"--lang", "english"}, "'english' for --lang"},
        BadCase{{"--window", "800"}, "'800' for --window"},
        BadCase{{"--window", "10x10"}, "'10x10' for --window"},
        BadCase{{"--window", "450x"}, "'450x' for --window"},
        BadCase{{"--screenshot-every", "0"}, "'0' for --screenshot-every"},
        BadCase{{"--screenshot-every", "nan"}, "'nan' for --screenshot-every"},
        BadCase{{"--screenshot-every", "-1"}, "'-1' for --screenshot-every"},
        BadCase{{"--report="}, "'' for --report"}, BadCase{{"--headless=yes"}, "--headless takes no value"},
        BadCase{{"--headless", "--bogus", "--frames", "1"}, "'--bogus'"},
        BadCase{{"--ads", "sometimes"}, "'sometimes' for --ads"},
        BadCase{{"--services", "nofill"}, "'nofill' for --services"},
        BadCase{{"--autoplay=yes"}, "--autoplay takes no value"},
        BadCase{{"--autoplay-games", "0"}, "'0' for --autoplay-games"},
        BadCase{{"--autoplay-games", "two"}, "'two' for --autoplay-games"},
        BadCase{{"--autoplay-games"}, "--autoplay-games needs a value"},
        BadCase{{"--autoplay-skill", "1.5"}, "'1.5' for --autoplay-skill"},
        BadCase{{"--autoplay-skill", "-0.1"}, "'-0.1' for --autoplay-skill"},
        BadCase{{"--autoplay-skill", "nan"}, "'nan' for --autoplay-skill"},
        BadCase{{"--monkey=1"}, "--monkey takes no value"},
        BadCase{{"--max-game-seconds", "0"}, "'0' for --max-game-seconds"},
        BadCase{{"--max-game-seconds", "inf"}, "'inf' for --max-game-seconds"},
        BadCase{{"--max-game-seconds", "soon"}, "'soon' for --max-game-seconds"},
        BadCase{{"--screenshot-every", "1e-12"}, "'1e-12' for --screenshot-every"},
        BadCase{{"--screenshot-every", "0.0166"}, "'0.0166' for --screenshot-every"},
        // The range a value must fall in, whether it was too big for the number type or just outside.
        BadCase{{"--max-game-seconds", "1e39"}, "above 0, up to 1000000000"},
        BadCase{{"--max-game-seconds", "1e400"}, "above 0, up to 1000000000"},
        BadCase{{"--max-game-seconds", "-5"}, "above 0, up to 1000000000"},
        BadCase{{"--screenshot-every", "1e-12"}, "from 1/60 (one frame) to 1000000000"},
        BadCase{{"--screenshot-every", "1e39"}, "from 1/60 (one frame) to 1000000000"},
        BadCase{{"--frames", "99999999999999999999"}, "from 1 to 18446744073709551615"},
        BadCase{{"--autoplay-games", "18446744073709551616"}, "from 1 to 18446744073709551615"},
        BadCase{{"--seed", "99999999999999999999"}, "from 0 to 18446744073709551615"},
        BadCase{{"--window", "99999999999x800"}, "between 90 and 16384 pixels"},
        BadCase{{"--autoplay-skill", "1e39"}, "from 0 to 1"},
        // Decimals are digits with a sign, point and exponent, and nothing around them.
        BadCase{{"--autoplay-skill", "0x0.8p0"}, "from 0 to 1"},
        BadCase{{"--autoplay-skill", " 0.5"}, "from 0 to 1"},
        BadCase{{"--autoplay-skill", "0.5 "}, "from 0 to 1"},
        BadCase{{"--autoplay-skill", "+0.5"}, "from 0 to 1"},
        BadCase{{"--autoplay-skill", "."}, "from 0 to 1"},
        BadCase{{"--autoplay-skill", "5e-"}, "from 0 to 1"},
        BadCase{{"--autoplay-skill", "0.5e"}, "from 0 to 1"},
        BadCase{{"--autoplay-skill", "e1"}, "from 0 to 1"},
        BadCase{{"--autoplay-skill", "1e-400"}, "from 0 to 1"}));

TEST(CommandLine, ReadsDecimalsInEveryWrittenForm) {
    // The exponent may have either case and either sign: 50E-2 is 50 x 0.01 = 0.5, and 0.05e+1 is
    // 0.05 x 10 = 0.5. Digits may be missing on one side of the point, but not on both. A minus is
    // read, and -0 compares equal to 0.
    const std::pair<std::string_view, float> cases[] = {
        {".5", 0.5f},      {"0.", 0.0f}, {"5e-1", 0.5f}, {"50E-2", 0.5f},
        {"0.05e+1", 0.5f}, {"-0", 0.0f}, {"1", 1.0f},
    };
    for (const auto& [text, value] : cases)
        EXPECT_FLOAT_EQ(ParseOk({"--autoplay-skill", text}).autoplaySkill, value) << text;
}

TEST(CommandLine, TakesTheWidestValuesItsRangesName) {
    // The accepted side of the limits refused above: 0.0166667 is just over 1/60,
    // 18446744073709551615 is 2^64 - 1, and 16384x90 tries the largest and the smallest window
    // side in one go.
    const Options o = ParseOk({"--screenshot-every", "0.0166667", "--max-game-seconds", "1e9", "--frames",
                               "18446744073709551615", "--seed", "0", "--window", "16384x90"});
    EXPECT_NEAR(o.screenshotEvery, 1.0f / 60.0f, 1e-6f);
    // Exact equality holds because 1e9 can be stored in a float without rounding.
    EXPECT_EQ(o.maxGameSeconds, 1e9f);
    EXPECT_EQ(o.frames, 18446744073709551615u);
    EXPECT_EQ(o.seed, 0u);
    EXPECT_EQ(o.windowWidth, 16384);
}

TEST(CommandLine, HelpListsEveryFlagWithItsDefault) {
    const std::string help = HelpText();
    // Driven by the flag table itself, so a newly added flag is checked without touching this
    // test.
    for (const auto& flag : Flags()) {
        // The space after the name keeps a short flag from matching a longer one: "--autoplay " is
        // not found inside "--autoplay-games".
        const auto line = help.find(std::string(flag.name) +
                                    (flag.valueName.empty() ? " " : " " + std::string(flag.valueName)));
        ASSERT_NE(line, std::string::npos) << flag.name;
        // Cuts the text at the end of the flag's line, so a default printed for another flag can't
        // satisfy the check.
        const std::string text = help.substr(line, help.find('\n', line) - line);
        // A flag without a default text only has to be listed.
        if (!flag.defaultText.empty()) {
            EXPECT_NE(text.find("(default: " + std::string(flag.defaultText) + ")"), std::string::npos)
                << text;
        }
    }
    EXPECT_NE(help.find("450x800"), std::string::npos);
}

TEST(CommandLine, HelpAndVersionAreSwitches) {
    EXPECT_TRUE(ParseOk({"--help"}).help);
    EXPECT_TRUE(ParseOk({"--version"}).version);
}

}  // namespace
}  // namespace bunstack

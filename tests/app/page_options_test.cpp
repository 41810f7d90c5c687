/*
 * Checks how a web page's query string becomes the same options the command line fills. The parser
 * returns either the page options or an error, and the tests take the first through a helper that
 * reports an unexpected error. Unknown parameters are collected without stopping the parse, while
 * a bad value for a known one ends in a one-line message.
 */
#include "app/page_options.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bunstack {
namespace {

// ADD_FAILURE records the message but does not return. On an error std::get then throws, which
// ends the test instead of handing back made-up options.
PageOptions ParseOk(std::string_view query) {
    PageParseResult result = ParsePageQuery(query);
    if (auto* error = std::get_if<CommandLineError>(&result)) ADD_FAILURE() << error->message;
    return std::get<PageOptions>(result);
}

TEST(PageOptions, AnEmptyAddressIsAPlainGame) {
    // A lone question mark and empty pieces between ampersands count as no parameters at all.
    for (std::string_view query : {"", "?", "?&&"}) {
        const PageOptions page = ParseOk(query);
        EXPECT_FALSE(page.report);
        EXPECT_FALSE(page.options.autoplay);
        EXPECT_FALSE(page.options.headless);
        EXPECT_FALSE(page.options.seed);
        EXPECT_FALSE(page.options.language);
    }
}

TEST(PageOptions, TheParametersLandWhereTheirFlagsDo) {
    const PageOptions page = ParseOk(
        "?seed=42&lang=Korean&autoplay=1&autoplay-games=3&autoplay-skill=0.25&report=1&headless&"
        "max-game-seconds=30&frames=900&ads=nofill&services=offline");
    EXPECT_EQ(page.options.seed, 42u);
    EXPECT_EQ(page.options.language, "Korean");
    EXPECT_TRUE(page.options.autoplay);
    EXPECT_EQ(page.options.autoplayGames, 3u);
    EXPECT_FLOAT_EQ(page.options.autoplaySkill, 0.25f);
    EXPECT_TRUE(page.report);
    // The query gives headless no value; the bare name is enough to switch it on.
    EXPECT_TRUE(page.options.headless);
    EXPECT_EQ(page.options.maxGameSeconds, 30.0f);
    EXPECT_EQ(page.options.frames, 900u);
    EXPECT_EQ(page.options.adsMode, "nofill");
    EXPECT_EQ(page.options.servicesMode, "offline");
    EXPECT_TRUE(page.options.reportFile.empty());  // the page gets the report, no file does
}

TEST(PageOptions, SwitchesTurnOffAndOnAndTheLastOneWins) {
    EXPECT_FALSE(ParseOk("autoplay=0").options.autoplay);
    EXPECT_FALSE(ParseOk("report=false").report);
    EXPECT_TRUE(ParseOk("monkey=true").options.monkey);
    EXPECT_TRUE(ParseOk("autoplay-errands").options.autoplayErrands);
    // A repeated parameter is no error: the later value replaces the earlier one.
    EXPECT_EQ(ParseOk("seed=1&seed=2").options.seed, 2u);
}

TEST(PageOptions, ValuesArePercentDecoded) {
    EXPECT_EQ(ParseOk("lang=%4Aapanese").options.language, "Japanese");
    // Names are decoded as well as values: %6C is 'l', so this reads as lang. The hex digits may
    // be lower case too, as %2e for the dot below shows.
    EXPECT_EQ(ParseOk("%6Cang=Korean").options.language, "Korean");
    EXPECT_FLOAT_EQ(ParseOk("autoplay-skill=0%2e5").options.autoplaySkill, 0.5f);
}

TEST(PageOptions, ParametersItDoesNotKnowAreIgnoredNotFatal) {
    const PageOptions page = ParseOk("utm_source=news&seed=3&fbclid=x&data-dir=/etc&window=1x1");
    EXPECT_EQ(page.options.seed, 3u);
    // The ignored names keep the order of the query. data-dir is among them, so an address cannot
    // choose the data folder, and the check below confirms that the option stays empty.
    EXPECT_EQ(page.ignored, (std::vector<std::string>{"utm_source", "fbclid", "data-dir", "window"}));
    EXPECT_TRUE(page.options.dataDir.empty());
}

TEST(PageOptions, ABadValueIsOneLineNamingIt) {
    // Each pair is a query and the text its message must contain. Options that take a value are
    // named with their dashes, on/off switches by the bare parameter name.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"seed=abc", "'abc' for --seed"},
        {"seed=", "'' for --seed"},
        {"lang=French", "'French' for --lang"},
        {"autoplay-skill=2", "'2' for --autoplay-skill"},
        {"autoplay=yes", "'yes' for autoplay"},
        {"report=2", "'2' for report"},
        // The message shows the value decoded: '+' a space, a '%' without two hex digits as it came.
        {"lang=Kor+ean", "'Kor ean' for --lang"},
        {"lang=Kor%zzean", "'Kor%zzean' for --lang"},
        {"lang=Korean%4", "'Korean%4' for --lang"},
    };
    for (const auto& [query, mention] : cases) {
        PageParseResult result = ParsePageQuery(query);
        // Has to be an ASSERT: the std::get below would throw if the parse had succeeded.
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(result)) << query;
        const std::string& message = std::get<CommandLineError>(result).message;
        EXPECT_NE(message.find(mention), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace bunstack

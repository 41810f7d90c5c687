#include "engine/localization.hpp"

#include "engine/localization_csv.hpp"
#include "engine/services/error_text.hpp"
#include "engine/services/log_capture.hpp"
#include "engine/services/temp_dir.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::Language;

using bunstack_test::ErrorOf;

TEST(ParseCsv, QuotedFieldsHoldCommasQuotesAndLineBreaks) {
    const auto records = engine::ParseCsv(
        "key,English\r\n"
        "a,\"one, two\"\r\n"
        "b,\"say \"\"hi\"\"\"\r\n"
        "c,\"line one\r\nline two\"\n"
        "d,\"\"\n",
        "t.csv");
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[1].fields, (std::vector<std::string>{"a", "one, two"}));
    EXPECT_EQ(records[2].fields[1], "say \"hi\"");
    EXPECT_EQ(records[3].fields[1], "line one\nline two");
    EXPECT_EQ(records[4].fields[1], "");
    EXPECT_EQ(records[3].line, 4u);
    EXPECT_EQ(records[4].line, 6u);  // the quoted line break counts
}

TEST(ParseCsv, SkipsABomAndBlankLinesAndKeepsEmptyTrailingFields) {
    const auto records = engine::ParseCsv("\xEF\xBB\xBFkey,English\n\na,\n\r\n", "t.csv");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields.front(), "key");
    EXPECT_EQ(records[1].fields, (std::vector<std::string>{"a", ""}));
}

struct BadCsv {
    const char* name;
    const char* text;
    const char* expected;  // start of the error message
};

class ParseCsvErrors : public ::testing::TestWithParam<BadCsv> {};

TEST_P(ParseCsvErrors, NameTheFileAndLine) {
    const std::string error = ErrorOf([] { engine::ParseCsv(GetParam().text, "table.csv"); });
    EXPECT_EQ(error.rfind(GetParam().expected, 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCsvErrors,
    ::testing::Values(
        BadCsv{"Unclosed", "key,English\na,\"never\nclosed\n", "table.csv:2: quoted field is never closed"},
        BadCsv{"TextAfterQuote", "key,English\n\na,\"x\"y\n", "table.csv:3: text after a closing quote"},
        BadCsv{"StrayQuote", "key,English\na,b\"c\n", "table.csv:2: quote inside an unquoted field"}),
    [](const ::testing::TestParamInfo<BadCsv>& info) { return std::string(info.param.name); });

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        mTable.LoadText(
            "key,English,Korean,Japanese\n"
            "Comment_NoAds,No video right now.,\xEC\x98\x81\xEC\x83\x81 \xEC\x97\x86\xEC\x9D\x8C,\n"
            "Comment_AdsPlay,\"Watch a video for {0} coins?\",{0} "
            "\xEC\xBD\x94\xEC\x9D\xB8?,{0}\xE3\x82\xB3\xE3\x82\xA4\xE3\x83\xB3?\n"
            "Two,\"{0} then {1}\",\"{1}, {0}\",\n"
            "Broken,\"Total: {0\",,\n"
            "OnlyKorean,,\xED\x95\x9C,\n",
            "fixture.csv");
    }

    engine::Localization mTable;
    bunstack_test::LogCapture mLog;
};

TEST_F(LocalizationTest, ReadsTheCurrentLanguage) {
    EXPECT_EQ(mTable.GetLanguage(), Language::English);
    EXPECT_EQ(mTable.Get("Comment_NoAds"), "No video right now.");
    mTable.SetLanguage(Language::Korean);
    EXPECT_EQ(mTable.Get("Comment_NoAds"), "\xEC\x98\x81\xEC\x83\x81 \xEC\x97\x86\xEC\x9D\x8C");
}

TEST_F(LocalizationTest, FallsBackToEnglishThenToTheKeyAndLogsAMissingKeyOnce) {
    mTable.SetLanguage(Language::Japanese);
    EXPECT_EQ(mTable.Get("Comment_NoAds"), "No video right now.");
    EXPECT_EQ(mTable.Get("Nope"), "Nope");
    EXPECT_EQ(mTable.Get("Nope"), "Nope");
    EXPECT_EQ(mTable.Get("OnlyKorean"), "OnlyKorean");
    EXPECT_EQ(mLog.CountContaining("'Nope'"), 1u);
    EXPECT_EQ(mLog.CountContaining("'OnlyKorean'"), 1u);
    EXPECT_TRUE(mTable.Has("OnlyKorean"));
    EXPECT_FALSE(mTable.Has("Nope"));
}

TEST_F(LocalizationTest, KeysComeInTableOrder) {
    EXPECT_EQ(mTable.Keys(),
              (std::vector<std::string>{"Comment_NoAds", "Comment_AdsPlay", "Two", "Broken", "OnlyKorean"}));
}

TEST_F(LocalizationTest, FormatFillsPositionalArguments) {
    EXPECT_EQ(mTable.Format("Comment_AdsPlay", 30), "Watch a video for 30 coins?");
    EXPECT_EQ(mTable.Format("Two", "a", std::string("b")), "a then b");
    mTable.SetLanguage(Language::Korean);
    EXPECT_EQ(mTable.Format("Two", "a", "b"), "b, a");
}

TEST_F(LocalizationTest, AnArgumentIsNeverScannedForPlaceholders) {
    EXPECT_EQ(mTable.Format("Two", "{1}", "x"), "{1} then x");
    EXPECT_EQ(engine::FormatPattern("{0}", {"{0}{{}}"}), "{0}{{}}");
}

TEST_F(LocalizationTest, AMalformedPatternComesBackRaw) {
    EXPECT_EQ(mTable.Format("Broken", 5), "Total: {0");
    EXPECT_EQ(engine::FormatPattern("{2} left", {"a"}), "{2} left");
    EXPECT_EQ(engine::FormatPattern("100% } done", {}), "100% } done");
    EXPECT_EQ(engine::FormatPattern("{{literal}} {0}", {"x"}), "{literal} x");
}

TEST_F(LocalizationTest, AFailedLoadKeepsTheOldTable) {
    EXPECT_THROW(mTable.LoadText("key,English,Korean,Japanese\na,\"open\n", "bad.csv"), std::runtime_error);
    EXPECT_EQ(mTable.Get("Comment_NoAds"), "No video right now.");
}

struct BadTable {
    const char* name;
    const char* text;
    const char* expected;
};

class LocalizationErrors : public ::testing::TestWithParam<BadTable> {};

TEST_P(LocalizationErrors, NameTheFileAndLine) {
    engine::Localization table;
    const std::string error = ErrorOf([&] { table.LoadText(GetParam().text, "t.csv"); });
    EXPECT_EQ(error.rfind(GetParam().expected, 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationErrors,
    ::testing::Values(
        BadTable{"Empty", "", "t.csv:1: no header row"},
        BadTable{"NoKeyColumn", "id,English,Korean,Japanese\n", "t.csv:1: first column must be 'key'"},
        BadTable{"MissingLanguage", "key,English,Japanese\n", "t.csv:1: missing column 'Korean'"},
        BadTable{"TooManyFields", "key,English,Korean,Japanese\na,1,2,3,4\n", "t.csv:2: 5 fields"},
        BadTable{"EmptyKey", "key,English,Korean,Japanese\n,x,y,z\n", "t.csv:2: empty key"},
        BadTable{"DuplicateKey", "key,English,Korean,Japanese\na,1,,\nb,2,,\na,3,,\n",
                 "t.csv:4: duplicate key 'a' (first on line 2)"},
        BadTable{"BadUtf8", "key,English,Korean,Japanese\na,\xC3,,\n", "t.csv:2: text is not valid UTF-8"}),
    [](const ::testing::TestParamInfo<BadTable>& info) { return std::string(info.param.name); });

TEST(Localization, LoadsAFileWithColumnsInAnyOrderAndShortRows) {
    bunstack_test::TempDir dir;
    bunstack_test::WriteBytes(
        dir / "localization.csv",
        "\xEF\xBB\xBFkey,Japanese,Note,English,Korean\r\nHello,\xE3\x81\xAF,greeting,Hello\r\n");
    engine::Localization table;
    table.LoadFile(dir / "localization.csv");
    EXPECT_EQ(table.Get("Hello"), "Hello");
    table.SetLanguage(Language::Japanese);
    EXPECT_EQ(table.Get("Hello"), "\xE3\x81\xAF");
    table.SetLanguage(Language::Korean);
    EXPECT_EQ(table.Get("Hello"), "Hello");
}

TEST(Localization, AMissingFileThrowsWithItsPath) {
    engine::Localization table;
    const std::string error = ErrorOf([&] { table.LoadFile("/nonexistent/localization.csv"); });
    EXPECT_NE(error.find("/nonexistent/localization.csv"), std::string::npos) << error;
}

TEST(LanguageNames, RoundTripAndRejectOthers) {
    for (Language language : engine::kLanguages) {
        EXPECT_EQ(engine::LanguageFromName(engine::LanguageName(language)), language);
    }
    EXPECT_EQ(engine::LanguageName(Language::Korean), "Korean");
    EXPECT_EQ(engine::LanguageFromName("French"), std::nullopt);
    EXPECT_EQ(engine::LanguageFromName("english"), std::nullopt);
}

}  // namespace

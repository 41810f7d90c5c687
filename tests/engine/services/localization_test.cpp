/*
 * Checks the text table from CSV parsing up to formatted messages. ParseCsv throws at the first
 * bad record, SalvageCsv keeps the good records and lists the problems, and Localization fills its
 * table from such rows and logs what it had to skip or assume. The tests then switch the language
 * and look keys up, which shows the column a text came from and the fallback taken. Texts in other
 * scripts are written as UTF-8 byte escapes, and where log lines are counted the capture exists
 * before the table is loaded.
 */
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
    // The break inside the quotes was \r\n in the input and comes back as a plain \n.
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

// One malformed text for ParseCsv. The name becomes part of the test's name, where gtest takes
// only letters, digits and underscores and wants no duplicates.
struct BadCsv {
    const char* name;
    const char* text;
    const char* expected;  // start of the error message
};

class ParseCsvErrors : public ::testing::TestWithParam<BadCsv> {};

TEST_P(ParseCsvErrors, NameTheFileAndLine) {
    // GetParam is static, so the lambda needs no capture to reach it.
    const std::string error = ErrorOf([] { engine::ParseCsv(GetParam().text, "table.csv"); });
    // rfind with position 0 can match only at the very start, so a result of 0 means the message
    // begins with the expected text.
    EXPECT_EQ(error.rfind(GetParam().expected, 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCsvErrors,
    ::testing::Values(
        BadCsv{"Unclosed", "key,English\na,\"never\nclosed\n", "table.csv:2: quoted field is never closed"},
        BadCsv{"TextAfterQuote", "key,English\n\na,\"x\"y\n", "table.csv:3: text after a closing quote"},
        BadCsv{"StrayQuote", "key,English\na,b\"c\n", "table.csv:2: quote inside an unquoted field"}),
    [](const ::testing::TestParamInfo<BadCsv>& info) { return std::string(info.param.name); });

// Loads one small table whose rows each serve a case: a text with no Japanese, placeholders in
// another order, a placeholder that never closes, and a key with only a Korean text. SetUp runs
// after both members are built, so what the load itself logs is captured as well.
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
    // The Japanese cell of this row is empty, and an empty cell counts as no text, so the English
    // one is shown.
    EXPECT_EQ(mTable.Get("Comment_NoAds"), "No video right now.");
    EXPECT_EQ(mTable.Get("Nope"), "Nope");
    EXPECT_EQ(mTable.Get("Nope"), "Nope");
    EXPECT_EQ(mTable.Get("OnlyKorean"), "OnlyKorean");
    // Two lookups of the same key leave one log line.
    EXPECT_EQ(mLog.CountContaining("'Nope'"), 1u);
    EXPECT_EQ(mLog.CountContaining("'OnlyKorean'"), 1u);
    EXPECT_TRUE(mTable.Has("OnlyKorean"));
    EXPECT_FALSE(mTable.Has("Nope"));
}

TEST_F(LocalizationTest, KeysComeInTableOrder) {
    // The order is that of the rows in the file, not the alphabet: Two comes before Broken.
    EXPECT_EQ(mTable.Keys(),
              (std::vector<std::string>{"Comment_NoAds", "Comment_AdsPlay", "Two", "Broken", "OnlyKorean"}));
}

TEST_F(LocalizationTest, FormatFillsPositionalArguments) {
    EXPECT_EQ(mTable.Format("Comment_AdsPlay", 30), "Watch a video for 30 coins?");
    EXPECT_EQ(mTable.Format("Two", "a", std::string("b")), "a then b");
    mTable.SetLanguage(Language::Korean);
    // The Korean pattern is "{1}, {0}", so a translation can reorder the arguments without any
    // change at the call.
    EXPECT_EQ(mTable.Format("Two", "a", "b"), "b, a");
}

TEST_F(LocalizationTest, AnArgumentIsNeverScannedForPlaceholders) {
    // The pattern is "{0} then {1}". If the filled-in text were scanned again, the {1} that came
    // in as an argument would turn into x and give "x then x".
    EXPECT_EQ(mTable.Format("Two", "{1}", "x"), "{1} then x");
    // Doubled braces collapse only in the pattern; inside an argument they stay as they are.
    EXPECT_EQ(engine::FormatPattern("{0}", {"{0}{{}}"}), "{0}{{}}");
}

TEST_F(LocalizationTest, AMalformedPatternComesBackRaw) {
    EXPECT_EQ(mTable.Format("Broken", 5), "Total: {0");
    // One argument allows only index 0, so {2} makes the whole pattern come back as written,
    // without an exception. A lone closing brace on the next line has the same effect.
    EXPECT_EQ(engine::FormatPattern("{2} left", {"a"}), "{2} left");
    EXPECT_EQ(engine::FormatPattern("100% } done", {}), "100% } done");
    // The well-formed counterpart: doubled braces stand for single ones and {0} is still filled.
    EXPECT_EQ(engine::FormatPattern("{{literal}} {0}", {"x"}), "{literal} x");
}

TEST_F(LocalizationTest, AFileWithNothingInItKeepsTheOldTable) {
    // A text without even a header is the case where LoadText throws instead of logging. The
    // lookup that follows shows that the table from SetUp was not cleared first.
    EXPECT_THROW(mTable.LoadText("", "empty.csv"), std::runtime_error);
    EXPECT_EQ(mTable.Get("Comment_NoAds"), "No video right now.");
}

TEST(ParseCsv, AllOrNothingThrowsTheFirstProblem) {
    const std::string error = ErrorOf([] { engine::ParseCsv("k,E\na,\"x\"y\nb,c\"d\n", "t.csv"); });
    EXPECT_EQ(error, "t.csv:2: text after a closing quote");
}

TEST(SalvageCsv, ABadRecordCostsOnlyItselfEvenWhenItsQuoteNeverCloses) {
    const auto read = engine::SalvageCsv(
        "key,English\n"
        "a,\"never closed\n"
        "b,\"line one\n"
        "line two\"\n"
        "c,x\"y\n"
        "d,D\n",
        "t.csv");
    std::vector<std::string> keys;
    for (const auto& record : read.records) keys.push_back(record.fields.front());
    EXPECT_EQ(keys, (std::vector<std::string>{"key", "b", "d"}));
    EXPECT_EQ(read.records[1].fields[1], "line one\nline two");
    ASSERT_EQ(read.problems.size(), 2u);
    EXPECT_EQ(read.problems[0].line, 2u);
    EXPECT_EQ(read.problems[0].message.rfind("t.csv:", 0), 0u);
    EXPECT_EQ(read.problems[1].message, "t.csv:5: quote inside an unquoted field");
}

// One damaged row among good ones: the others load, the bad one is logged
// with its line and skipped.
struct BadRow {
    const char* name;
    const char* row;       // goes in as line 3
    const char* expected;  // the start of the logged line
};

class LocalizationBadRow : public ::testing::TestWithParam<BadRow> {};

TEST_P(LocalizationBadRow, CostsThatRowOnly) {
    bunstack_test::LogCapture log;
    engine::Localization table;
    table.LoadText(std::string("key,English,Korean,Japanese\nbefore,Before,,\n") + GetParam().row +
                       "\nafter,After,\"\xEB\x92\xA4, \"\"quoted\"\"\",\n",
                   "t.csv");
    // For DuplicateKey this also shows that the first row wins: the text stays "Before" and does
    // not become "Again".
    EXPECT_EQ(table.Get("before"), "Before");
    EXPECT_EQ(table.Get("after"), "After");
    table.SetLanguage(Language::Korean);
    EXPECT_EQ(table.Get("after"), "\xEB\x92\xA4, \"quoted\"");
    EXPECT_FALSE(table.Has("bad"));
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"before", "after"}));
    // A fatal check, because front() on an empty vector is undefined.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().front().text.rfind(GetParam().expected, 0), 0u) << log.Lines().front().text;
    EXPECT_NE(log.Lines().front().text.find("row skipped"), std::string::npos) << log.Lines().front().text;
}

// A bad text in one language costs the row in all of them, as BadUtf8InAnotherLanguage shows with
// its good English text. In TooManyFields the key and four texts make 5 fields against the 4 of
// the header.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationBadRow,
    ::testing::Values(
        BadRow{"BadUtf8", "bad,\xC3,,", "t.csv:3: text is not valid UTF-8"},
        BadRow{"BadUtf8InAnotherLanguage", "bad,fine,\xFF\xFE,", "t.csv:3: text is not valid UTF-8"},
        // The open quote runs on to the next quote in the file: what is wrong then depends on what follows.
        BadRow{"UnclosedQuote", "bad,\"open,,", "t.csv:3: "},
        BadRow{"TextAfterQuote", "bad,\"x\"y,,", "t.csv:3: text after a closing quote"},
        BadRow{"StrayQuote", "bad,x\"y,,", "t.csv:3: quote inside an unquoted field"},
        BadRow{"TooManyFields", "bad,1,2,3,4", "t.csv:3: 5 fields, the table has 4"},
        BadRow{"EmptyKey", ",x,y,z", "t.csv:3: empty key"},
        BadRow{"DuplicateKey", "before,Again,,", "t.csv:3: duplicate key 'before' (first on line 2)"}),
    [](const ::testing::TestParamInfo<BadRow>& info) { return std::string(info.param.name); });

// A header that misses a language or cannot be read: each language still
// comes from the column it is usually in, unless another language is named
// there; the header's line says what was done.
struct HeaderCase {
    const char* name;
    const char* table;
    Language language;
    const char* expected;  // the text of "Hello" in that language
    const char* logged;
};

class LocalizationHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(LocalizationHeader, ReadsEachLanguageFromItsUsualColumn) {
    bunstack_test::LogCapture log;
    engine::Localization table;
    table.LoadText(GetParam().table, "t.csv");
    // The English text has to be found in every case, even where the header names no English
    // column that can be read.
    EXPECT_EQ(table.Get("Hello"), "Hello");
    table.SetLanguage(GetParam().language);
    EXPECT_EQ(table.Get("Hello"), GetParam().expected);
    EXPECT_EQ(log.CountContaining(GetParam().logged), 1u);
}

// The usual order is key, English, Korean, Japanese, which makes Korean column 3 and Japanese
// column 4. In Short the header stops at column 3, but the row's fourth field is still read as
// Japanese. In UsualColumnTaken column 3 is named Japanese, so Korean has no column left and falls
// back to "Hello". In UnreadableHeader the opening quote never closes, and the usual order is
// taken for the whole table.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationHeader,
    ::testing::Values(
        HeaderCase{"Short", "key,English,Korean\nHello,Hello,\xEC\x95\x88,\xE3\x81\xAF\n", Language::Japanese,
                   "\xE3\x81\xAF", "t.csv:1: the header names no 'Japanese' column; column 4 is read as it"},
        HeaderCase{"UsualColumnTaken", "key,English,Japanese\nHello,Hello,\xE3\x81\xAF\n", Language::Korean,
                   "Hello", "t.csv:1: the header names no 'Korean' column; its texts show in English"},
        HeaderCase{"UnreadableHeader",
                   "\"key,English,Korean,Japanese\nHello,Hello,\xEC\x95\x88,\xE3\x81\xAF\n",
                   Language::Japanese, "\xE3\x81\xAF",
                   "t.csv:1: no header; columns read as key,English,Korean,Japanese"},
        HeaderCase{"HeaderOfBadBytes", "k\xFF,\xFF\xFF,\xFF,\xFF\nHello,Hello,\xEC\x95\x88,\xE3\x81\xAF\n",
                   Language::Korean, "\xEC\x95\x88",
                   "t.csv:1: the header names no 'Korean' column; column 3 is read as it"}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

TEST(Localization, AFileOfGarbageListsAFewProblemsAndCountsTheRest) {
    bunstack_test::LogCapture log;
    std::string text = "key,English,Korean,Japanese\n";
    // Each of the 40 rows is bad. The first 10 problems get a line each and one closing line
    // counts the other 30, which makes the 11 lines expected below.
    for (int i = 0; i < 40; ++i) text += "\xFF\xFE\"\n";
    engine::Localization table;
    table.LoadText(text, "t.csv");
    EXPECT_TRUE(table.Keys().empty());
    ASSERT_EQ(log.Lines().size(), 11u);
    EXPECT_EQ(log.Lines().back().text, "t.csv: 30 more problems not listed");
}

TEST(Localization, LoadsAFileWithColumnsInAnyOrderAndShortRows) {
    bunstack_test::TempDir dir;
    // Columns are found by their names, so the order is free and the unknown Note column does no
    // harm. The row has four fields for five columns: the Korean one is absent, which counts as
    // empty and falls back to English. The byte order mark must not become part of the first
    // column's name.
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
    // The two functions must be inverses for every language in kLanguages, so a new entry there is
    // covered without a change here.
    for (Language language : engine::kLanguages) {
        EXPECT_EQ(engine::LanguageFromName(engine::LanguageName(language)), language);
    }
    EXPECT_EQ(engine::LanguageName(Language::Korean), "Korean");
    EXPECT_EQ(engine::LanguageFromName("French"), std::nullopt);
    // Names are matched with their case: "English" is a language, "english" is not.
    EXPECT_EQ(engine::LanguageFromName("english"), std::nullopt);
}

}  // namespace

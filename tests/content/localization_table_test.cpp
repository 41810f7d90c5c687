// The committed text table: every key the screens ask for, in three languages, in a form the
// engine reads back exactly.

#include "core/food_names.hpp"
#include "core/food_type.hpp"
#include "core/ingredient_catalogue.hpp"
#include "core/text_keys.hpp"
#include "engine/localization.hpp"
#include "engine/localization_csv.hpp"
#include "engine/utf8.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace keys = bunstack::text_keys;
using bunstack::FOOD_TYPE;
using engine::Language;

// RequiredKeys() asks for the ids 0 to 15.
constexpr int kCharacterCount = 16;

// A standard button holds 12 half-width cells of 32 px Unifont.
constexpr int kButtonCells = 12;

// BUNSTACK_ASSETS wins when it is set and not empty. Otherwise the path is built from this source
// file's own location, two folders up and into assets.
fs::path TablePath() {
    const char* assets = std::getenv("BUNSTACK_ASSETS");
    const fs::path root = assets != nullptr && *assets != '\0'
                              ? fs::path(assets)
                              : fs::path(__FILE__).parent_path() / ".." / ".." / "assets";
    return root / "text" / "localization.csv";
}

struct Row {
    std::size_t line = 0;
    std::string key;
    // Holds as many texts as the record had, which may be too few or too many; read it through
    // TextOf(), which copes with a short row.
    std::vector<std::string> texts;  // indexed by Language
};

struct Table {
    fs::path path;
    // The file exactly as stored. The byte order mark, UTF-8 and quoting checks need it, because
    // parsing drops the outer quotes.
    std::string bytes;
    std::vector<std::string> header;
    std::vector<Row> rows;  // every record but the header, with all its fields
};

// The file is read and parsed on the first call and kept until the program ends, so pointers and
// views into its rows stay valid across tests. If the lambda throws, the static stays unset and
// the next call tries again.
const Table& TheTable() {
    static const Table table = [] {
        Table t;
        t.path = TablePath();
        // Binary mode keeps line endings as they are in the file, so later byte searches see the
        // real content.
        std::ifstream in(t.path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open " + t.path.string());
        std::ostringstream text;
        text << in.rdbuf();
        t.bytes = text.str();
        const std::vector<engine::CsvRecord> records = engine::ParseCsv(t.bytes, t.path.string());
        if (records.empty()) throw std::runtime_error("no header row in " + t.path.string());
        t.header = records.front().fields;
        for (std::size_t i = 1; i < records.size(); ++i) {
            const engine::CsvRecord& record = records[i];
            // The first field is the key and the rest are texts. Both this line and the next need
            // a record with at least one field.
            Row row{record.line, record.fields.front(), {}};
            row.texts.assign(record.fields.begin() + 1, record.fields.end());
            t.rows.push_back(std::move(row));
        }
        return t;
    }();
    return table;
}

// The table as the game loads it; kept apart from the raw rows so a file the engine refuses
// still gets its row checks.
const engine::Localization& TheLocalization() {
    // Shared by all tests and therefore const; a test that switches the language works on its own
    // copy.
    static const engine::Localization localization = [] {
        engine::Localization l;
        l.LoadFile(TheTable().path);
        return l;
    }();
    return localization;
}

// Searches in file order and returns the first match, or nullptr when the key has no row. With a
// duplicated key the later rows are not reachable this way.
const Row* FindRow(std::string_view key) {
    for (const Row& row : TheTable().rows) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

// The enum value is used as the column number after the key, so the order of Language and the
// order of the file's columns must agree. A missing column gives an empty view, which the
// empty-text check then reports.
std::string_view TextOf(const Row& row, Language language) {
    const auto column = static_cast<std::size_t>(language);
    return column < row.texts.size() ? std::string_view(row.texts[column]) : std::string_view();
}

std::vector<std::string> RequiredKeys() {
    std::vector<std::string> required(keys::kAllCaptionKeys.begin(), keys::kAllCaptionKeys.end());
    for (int id = 0; id < kCharacterCount; ++id) {
        // fmt::runtime puts off the check of the pattern until the call, so a malformed pattern
        // throws here rather than failing to compile.
        required.push_back(fmt::format(fmt::runtime(keys::kCharacterKeyPattern), id));
    }
    // Buns share their key between the two halves.
    for (const FOOD_TYPE type : bunstack::ALL_FOOD_TYPES) {
        for (int index = 0; index < bunstack::IngredientCount(type); ++index) {
            // Shared keys make the list hold duplicates. That does no harm, since the list is only
            // used for lookups.
            required.push_back(bunstack::FoodDescriptionKey(type, index));
        }
    }
    return required;
}

bool IsCharacterOrIngredientKey(std::string_view key) {
    return key.starts_with("Character_") || key.starts_with("Hamburger_");
}

// "{0}", "{1}", ...; a brace that does not belong to such a field sets `stray`.
std::set<int> Placeholders(std::string_view text, bool& stray) {
    // A set, so a field used twice in one text counts once and the order of the fields does not
    // matter.
    std::set<int> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}') stray = true;
        if (text[i] != '{') continue;
        // For "{12}" at i = 0, end stops at 3, the digits are the two characters from index 1, and
        // the field is 12.
        std::size_t end = i + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        // Catches "{}", "{a}" and a "{1" cut off by the end of the text. Only the opening brace is
        // skipped, so the characters after it are still scanned.
        if (end == i + 1 || end >= text.size() || text[end] != '}') {
            stray = true;
            continue;
        }
        found.insert(std::stoi(std::string(text.substr(i + 1, end - i - 1))));
        // Leaves i on the closing brace, and the loop's ++i steps over it. Without this the next
        // round would report that brace as stray.
        i = end;
    }
    return found;
}

// A problem with the label's colour markup, or empty: "[RRGGBB]" opens a colour,
// "[-]" closes the innermost one, and any other bracket would be drawn literally.
std::string MarkupProblem(std::string_view text) {
    auto isHex = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    };
    // Nesting depth: "[FF0000]a[00FF00]b[-]c[-]" takes it through 1, 2, 1 and back to 0.
    int open = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ']') return "a ']' outside a colour tag";
        if (text[i] != '[') continue;
        // The closing tag is tested first, because the colour test below would reject it. Near the
        // end of the text substr() just returns fewer characters, which then do not match.
        if (text.substr(i, 3) == "[-]") {
            if (open == 0) return "'[-]' with no colour open";
            --open;
            i += 2;
            continue;
        }
        // A colour tag is eight characters long: '[' at i, six hex digits at i + 1 to i + 6, and
        // ']' at i + 7. The length test comes first so that no index runs past the text.
        bool colour = i + 7 < text.size() && text[i + 7] == ']';
        for (std::size_t k = 1; colour && k <= 6; ++k) colour = isHex(text[i + k]);
        if (!colour) return "a '[' that opens no colour tag";
        ++open;
        // Stops on the tag's own ']' so that ++i passes it; otherwise it would be reported as a
        // bracket outside a tag.
        i += 7;
    }
    return open == 0 ? "" : "a colour left open";
}

// Width in half-width cells: a wide character takes two and any other takes one, so six wide
// characters or twelve narrow ones fill a standard button.
int Cells(std::string_view text) {
    int cells = 0;
    std::size_t pos = 0;
    while (const auto cp = engine::utf8::DecodeNext(text, pos)) cells += engine::utf8::IsWide(*cp) ? 2 : 1;
    return cells;
}

// Both ends of the range are included, and one matching character anywhere is enough.
bool Contains(std::string_view text, char32_t first, char32_t last) {
    std::size_t pos = 0;
    while (const auto cp = engine::utf8::DecodeNext(text, pos)) {
        if (*cp >= first && *cp <= last) return true;
    }
    return false;
}

// The range is the precomposed syllables; single letters (jamo) lie outside it and do not count.
bool HasHangul(std::string_view text) {
    return Contains(text, U'\uAC00', U'\uD7A3');
}
// Spans the hiragana and katakana blocks, which lie next to each other.
bool HasKana(std::string_view text) {
    return Contains(text, U'\u3040', U'\u30FF');
}
bool HasKanji(std::string_view text) {
    return Contains(text, U'\u4E00', U'\u9FFF');
}

// The field as RFC 4180 writes it when it needs quotes.
std::string Quoted(std::string_view field) {
    // Quotes inside the field are doubled, so say "Hi" becomes "say ""Hi""".
    std::string out = "\"";
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

TEST(LocalizationTable, IsUtf8WithoutBomAndHasTheFourColumns) {
    const Table& table = TheTable();
    EXPECT_FALSE(table.bytes.starts_with("\xEF\xBB\xBF")) << table.path;
    EXPECT_TRUE(engine::utf8::IsValid(table.bytes)) << table.path;
    // The order counts as well as the names, because TextOf() finds a language by its column
    // number.
    EXPECT_EQ(table.header, (std::vector<std::string>{"key", "English", "Korean", "Japanese"}));
}

TEST(LocalizationTable, EveryRowHasAKeyAndThreeTexts) {
    for (const Row& row : TheTable().rows) {
        SCOPED_TRACE(fmt::format("line {} key '{}'", row.line, row.key));
        EXPECT_FALSE(row.key.empty());
        // An ASSERT, so the first row with a wrong number of texts ends the test and later rows go
        // unchecked until it is mended.
        ASSERT_EQ(row.texts.size(), engine::kLanguages.size());
        for (Language language : engine::kLanguages) {
            const std::string_view text = TextOf(row, language);
            EXPECT_NE(text.find_first_not_of(" \t\n"), std::string_view::npos)
                << engine::LanguageName(language) << " text is empty";
        }
    }
}

TEST(LocalizationTable, KeysAreUnique) {
    std::map<std::string, std::size_t> firstLine;
    for (const Row& row : TheTable().rows) {
        // emplace() leaves an existing entry alone, so for a repeated key it->second is still the
        // line where the key first appeared.
        const auto [it, inserted] = firstLine.emplace(row.key, row.line);
        EXPECT_TRUE(inserted) << "'" << row.key << "' on line " << row.line << " and line " << it->second;
    }
}

TEST(LocalizationTable, HoldsEveryKeyTheGameLooksUp) {
    const engine::Localization& localization = TheLocalization();
    for (const std::string& key : RequiredKeys()) {
        EXPECT_TRUE(localization.Has(key)) << key;
        // The key is looked up in the raw rows too, so a failure shows whether the file lacks it
        // or the engine's table does.
        EXPECT_NE(FindRow(key), nullptr) << key;
    }
}

TEST(LocalizationTable, CharacterAndIngredientTextsAreANameAndALine) {
    for (const Row& row : TheTable().rows) {
        if (!IsCharacterOrIngredientKey(row.key)) continue;
        for (Language language : engine::kLanguages) {
            const std::string_view text = TextOf(row, language);
            const std::size_t newline = text.find('\n');
            SCOPED_TRACE(fmt::format("{} in {}", row.key, engine::LanguageName(language)));
            // Must stop the test here: with npos, newline + 1 would wrap round to 0 and the checks
            // below would mean nothing.
            ASSERT_NE(newline, std::string_view::npos) << "no line break after the name: " << text;
            EXPECT_GT(newline, 0u) << "empty name";
            // For "Name\n" the break is at 4 and the size is 5, so 5 < 5 fails and the description
            // counts as empty.
            EXPECT_LT(newline + 1, text.size()) << "empty description";
            EXPECT_EQ(text.find('\n', newline + 1), std::string_view::npos) << "more than two lines";
        }
    }
}

TEST(LocalizationTable, PlaceholdersAgreeAcrossLanguages) {
    for (const Row& row : TheTable().rows) {
        SCOPED_TRACE(row.key);
        bool ignored = false;
        // Stray braces are ignored here because the loop below visits English again and reports
        // them.
        const std::set<int> english = Placeholders(TextOf(row, Language::English), ignored);
        for (Language language : engine::kLanguages) {
            bool stray = false;
            const std::string_view text = TextOf(row, language);
            EXPECT_EQ(Placeholders(text, stray), english) << engine::LanguageName(language) << ": " << text;
            EXPECT_FALSE(stray) << "a brace outside a {N} field: " << text;
        }
    }
}

// The patterns the game fills in and what it fills them with; every other text is shown as it is
// and must hold no field.
struct PatternCase {
    std::string_view key;
    std::vector<std::string> args;
};

TEST(LocalizationTable, PatternsTakeExactlyTheArgumentsTheGameFillsIn) {
    const engine::Localization& table = TheLocalization();
    // Taken once, in the language the table has after loading, and used as the argument for all
    // three languages. Like any character text it holds both the name and the description.
    const std::string character = table.Get("Character_3");
    const std::vector<PatternCase> patterns = {
        {keys::kCommentAdsPlay, {"100"}},
        {keys::kCommentAdsReward, {"100"}},
        {keys::kCommentSummon, {"200"}},
        {keys::kCommentNewHero, {character}},
        {keys::kCommentSelect, {character}},
        {keys::kEditorPage, {"2", "3"}},
        {keys::kMyBurgerListCount, {"5", "30"}},
        {keys::kFoodBookFound, {"7", "16"}},
        {keys::kAdsRewardIn, {"4"}},
        {keys::kSettingsVersion, {"0.1.0"}},
    };
    // The map points into patterns, which must therefore stay alive and unchanged while the map is
    // in use.
    std::map<std::string_view, const PatternCase*> byKey;
    for (const PatternCase& pattern : patterns) byKey[pattern.key] = &pattern;

    // A copy, because SetLanguage() changes the object and the shared table must stay as it was
    // for the other tests.
    engine::Localization localization = table;
    for (const Row& row : TheTable().rows) {
        const auto found = byKey.find(row.key);
        const std::size_t expected = found == byKey.end() ? 0 : found->second->args.size();
        bool ignored = false;
        // Looking at English is enough, as PlaceholdersAgreeAcrossLanguages ties the other two
        // columns to it.
        const std::set<int> fields = Placeholders(TextOf(row, Language::English), ignored);
        std::set<int> wanted;
        // Two arguments ask for exactly {0} and {1}; a key that is not in patterns asks for an
        // empty set.
        for (std::size_t i = 0; i < expected; ++i) wanted.insert(static_cast<int>(i));
        EXPECT_EQ(fields, wanted) << row.key;
        if (found == byKey.end()) continue;

        for (Language language : engine::kLanguages) {
            SCOPED_TRACE(fmt::format("{} in {}", row.key, engine::LanguageName(language)));
            localization.SetLanguage(language);
            const std::string filled = engine::FormatPattern(localization.Get(row.key), found->second->args);
            // This works only while no argument contains a '{' of its own.
            EXPECT_EQ(filled.find('{'), std::string::npos) << filled;
            for (const std::string& arg : found->second->args)
                EXPECT_NE(filled.find(arg), std::string::npos) << filled;
        }
    }
}

TEST(LocalizationTable, ColourMarkupIsBalanced) {
    for (const Row& row : TheTable().rows) {
        for (Language language : engine::kLanguages) {
            EXPECT_EQ(MarkupProblem(TextOf(row, language)), "")
                << row.key << " in " << engine::LanguageName(language) << ": " << TextOf(row, language);
        }
    }
}

TEST(LocalizationTable, ButtonCaptionsFitAStandardButton) {
    for (std::string_view key : keys::kButtonCaptionKeys) {
        const Row* row = FindRow(key);
        // An ASSERT, since the row is dereferenced right below.
        ASSERT_NE(row, nullptr) << key;
        for (Language language : engine::kLanguages) {
            const std::string_view text = TextOf(*row, language);
            EXPECT_LE(Cells(text), kButtonCells)
                << key << " in " << engine::LanguageName(language) << ": " << text;
            EXPECT_EQ(text.find('\n'), std::string_view::npos) << key << " breaks its line";
        }
    }
}

// A text pasted into the wrong column would read fine to the eye in a diff.
TEST(LocalizationTable, EachColumnIsWrittenInItsLanguage) {
    for (const Row& row : TheTable().rows) {
        const std::string_view english = TextOf(row, Language::English);
        const std::string_view korean = TextOf(row, Language::Korean);
        const std::string_view japanese = TextOf(row, Language::Japanese);
        // The languages' own names read the same in every language.
        if (english == korean && english == japanese) continue;
        // Numbers-only patterns and "OK" may be shared with the English text.
        if (korean != english) {
            // One Hangul syllable is enough, so Latin names and digits may stand in a Korean text.
            EXPECT_TRUE(HasHangul(korean)) << row.key << " Korean: " << korean;
            // Only kana is ruled out: a Korean text may contain Chinese characters, which share
            // their range with kanji.
            EXPECT_FALSE(HasKana(korean)) << row.key << " Korean: " << korean;
        }
        if (japanese != english) {
            EXPECT_TRUE(HasKana(japanese) || HasKanji(japanese)) << row.key << " Japanese: " << japanese;
            EXPECT_FALSE(HasHangul(japanese)) << row.key << " Japanese: " << japanese;
        }
        EXPECT_FALSE(HasHangul(english) || HasKana(english)) << row.key << " English: " << english;
    }
}

TEST(LocalizationTable, QuotedFieldsReadBackWhole) {
    const Table& table = TheTable();
    // A copy again, for the language switches below.
    engine::Localization localization = TheLocalization();
    int withComma = 0;
    int withQuote = 0;
    int withLineBreak = 0;
    for (const Row& row : table.rows) {
        for (Language language : engine::kLanguages) {
            const std::string_view text = TextOf(row, language);
            // Only a comma, a quote or a line break forces a field into quotes; other texts are
            // passed over.
            if (text.find_first_of(",\"\n") == std::string_view::npos) continue;
            SCOPED_TRACE(fmt::format("{} in {}", row.key, engine::LanguageName(language)));
            // Quotes the parsed text again and looks for it in the raw bytes, which shows how the
            // file itself spells the field.
            EXPECT_NE(table.bytes.find(Quoted(text)), std::string::npos) << "not written as one quoted field";
            localization.SetLanguage(language);
            // Compares the engine's own reading of the file with the row parsed here.
            EXPECT_EQ(localization.Get(row.key), text);
            // One text may raise several counters: one with a comma and a line break adds to both.
            withComma += text.find(',') != std::string_view::npos ? 1 : 0;
            withQuote += text.find('"') != std::string_view::npos ? 1 : 0;
            withLineBreak += text.find('\n') != std::string_view::npos ? 1 : 0;
        }
    }
    // The table's own texts are the fixture for the quoting rules: keep one of each.
    EXPECT_GT(withComma, 0);
    EXPECT_GT(withQuote, 0);
    EXPECT_GT(withLineBreak, 0);
}

}  // namespace

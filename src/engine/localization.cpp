/*
 * Loads a table of translations and looks texts up in the current language. LoadText takes the
 * records and problems found by SalvageCsv, decides which column holds which language, drops
 * unusable rows and replaces the stored table as its last step, so a throw leaves the old one in
 * place. Get then falls back from the current language to English and from there to the key. Gaps
 * met during lookups are remembered in mutable sets, so that a text asked for again and again does
 * not flood the log.
 */
#include "engine/localization.hpp"

#include "engine/localization_csv.hpp"
#include "engine/log.hpp"
#include "engine/utf8.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

constexpr std::size_t kListedProblems = 10;

using Columns = std::array<std::size_t, kLanguages.size()>;

// What could not be read, logged in line order once the table is read; a
// badly damaged file lists the first few and counts the rest.
class TableProblems {
public:
    explicit TableProblems(std::string_view source) : mSource(source) {}

    void Add(std::size_t line, std::string_view problem) {
        mFound.emplace_back(line,
                            std::string(mSource) + ":" + std::to_string(line) + ": " + std::string(problem));
    }
    // Takes the message as it stands, without adding the source and line that the other overload
    // puts in front.
    void Add(const CsvProblem& problem) {
        mFound.emplace_back(problem.line, problem.message + "; row skipped");
    }

    void Log() {
        // Problems arrive grouped by the stage that found them, not by line. The stable sort keeps
        // those of one line in the order they were added.
        std::stable_sort(mFound.begin(), mFound.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < mFound.size() && i < kListedProblems; ++i)
            LogWarning("{}", mFound[i].second);
        // With 13 problems, 10 are listed and this line reports the other 3.
        if (mFound.size() > kListedProblems)
            LogWarning("{}: {} more problems not listed", mSource, mFound.size() - kListedProblems);
    }

private:
    std::string_view mSource;
    std::vector<std::pair<std::size_t, std::string>> mFound;
};

// Each language is read from the column its header names. One the header
// does not name (a short or damaged header) is read from its usual place in
// key,English,Korean,Japanese, unless another language is named there. The
// keys are the first column whatever it is called.
Columns ColumnsOf(const CsvRecord* header, TableProblems& problems) {
    Columns columns{};
    std::array<bool, kLanguages.size()> named{};
    if (header) {
        if (header->fields.front() != "key")
            problems.Add(header->line, "first column is not 'key'; read as the keys");
        for (Language language : kLanguages) {
            const auto i = static_cast<std::size_t>(language);
            // Starts at 1 because column 0 holds the keys. When a language is named twice, the
            // first column wins.
            for (std::size_t column = 1; column < header->fields.size() && !named[i]; ++column) {
                if (header->fields[column] != LanguageName(language)) continue;
                columns[i] = column;
                named[i] = true;
            }
        }
    }
    // Needs a second pass: whether a usual column is free is known only after the whole header has
    // been matched.
    for (Language language : kLanguages) {
        const auto i = static_cast<std::size_t>(language);
        if (named[i]) continue;
        // For the header "key,Korean", Korean is named in column 1, which is also the usual place
        // of English, so English gets 0. Japanese gets its usual column 3, shown as column 4 in
        // the message because people count from one.
        const std::size_t usual = i + 1;
        bool taken = false;
        for (std::size_t other = 0; other < kLanguages.size(); ++other)
            taken = taken || (named[other] && columns[other] == usual);
        columns[i] = taken ? 0 : usual;  // 0: nowhere to read it from; it falls back to English
        if (header) {
            problems.Add(header->line,
                         fmt::format("the header names no '{}' column; {}", LanguageName(language),
                                     taken ? "its texts show in English"
                                           : fmt::format("column {} is read as it", usual + 1)));
        }
    }
    return columns;
}

// Why a row cannot be used, or nothing when it can.
std::optional<std::string> RowProblem(const CsvRecord& record, std::size_t width) {
    // Only surplus fields are a fault here; a shorter row passes, and its missing translations
    // stay empty.
    if (record.fields.size() > width)
        return fmt::format("{} fields, the table has {}", record.fields.size(), width);
    for (const std::string& field : record.fields) {
        if (!utf8::IsValid(field)) return "text is not valid UTF-8";
    }
    if (record.fields.front().empty()) return "empty key";
    return std::nullopt;
}

}  // namespace

void Localization::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open localisation table " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read localisation table " + file.string());
    LoadText(text.str(), file.string());
}

void Localization::LoadText(std::string_view csv, std::string_view sourceName) {
    CsvSalvage read = SalvageCsv(csv, sourceName);
    // Only input with neither records nor problems throws. If there are problems but no record,
    // loading goes on and the result is an empty table.
    if (read.records.empty() && read.problems.empty())
        throw std::runtime_error(std::string(sourceName) + ":1: no header row");

    TableProblems problems(sourceName);
    for (const CsvProblem& problem : read.problems) problems.Add(problem);
    // A header that could not be read leaves the columns in their usual order.
    const bool headerRead = !read.records.empty() &&
                            (read.problems.empty() || read.problems.front().line > read.records.front().line);
    const CsvRecord* header = headerRead ? &read.records.front() : nullptr;
    if (!header)
        problems.Add(read.problems.front().line, "no header; columns read as key,English,Korean,Japanese");
    const Columns columns = ColumnsOf(header, problems);
    // The widest row accepted. Extra header columns count, so their fields do not get a row
    // skipped. Without a header it starts at 1, and the usual columns 1 to 3 raise it to 4.
    std::size_t width = header ? header->fields.size() : 1;
    for (std::size_t column : columns) width = std::max(width, column + 1);

    std::map<std::string, Texts, std::less<>> entries;
    // The views point at the keys stored in entries, whose map nodes stay where they are as more
    // are added.
    std::map<std::string_view, std::size_t> firstLine;
    std::vector<std::string> keys;
    for (std::size_t r = header ? 1 : 0; r < read.records.size(); ++r) {
        const CsvRecord& record = read.records[r];
        if (const auto problem = RowProblem(record, width)) {
            problems.Add(record.line, *problem + "; row skipped");
            continue;
        }
        const std::string& key = record.fields.front();
        // The first usable row keeps the key. A row skipped above is not recorded, so a later row
        // with the same key can still load.
        if (const auto first = firstLine.find(key); first != firstLine.end()) {
            problems.Add(record.line, fmt::format("duplicate key '{}' (first on line {}); row skipped", key,
                                                  first->second));
            continue;
        }

        Texts texts;
        for (std::size_t i = 0; i < kLanguages.size(); ++i) {
            // A row may stop short when its last translations are missing.
            if (columns[i] > 0 && columns[i] < record.fields.size()) texts[i] = record.fields[columns[i]];
        }
        const auto it = entries.emplace(key, std::move(texts)).first;
        firstLine[it->first] = record.line;
        keys.push_back(key);
    }
    problems.Log();

    mEntries = std::move(entries);
    mKeys = std::move(keys);
    // Forgotten with the old table, so gaps in the new one are logged afresh.
    mReportedMisses.clear();
    mReportedUntranslated.clear();
}

std::string Localization::Get(std::string_view key) const {
    const auto it = mEntries.find(key);
    if (it == mEntries.end()) {
        ReportMissing(key);
        return std::string(key);
    }
    const Texts& texts = it->second;
    const std::string& text = texts[static_cast<std::size_t>(mLanguage)];
    if (!text.empty()) return text;
    const std::string& english = texts[static_cast<std::size_t>(Language::English)];
    // When the current language is English this is the same empty text, so the key is reported as
    // missing, not as untranslated. Has still returns true for such a key.
    if (english.empty()) {
        ReportMissing(key);
        return std::string(key);
    }
    ReportUntranslated(key);
    return english;
}

// insert reports true in second only when the key was not in the set yet, which limits the warning
// to one per key and loaded table.
void Localization::ReportMissing(std::string_view key) const {
    if (mReportedMisses.insert(std::string(key)).second) LogWarning("no text for localisation key '{}'", key);
}

// The tag joins language and key, as in "Korean", a newline and the key, so a key lacking two
// translations is logged once for each language.
void Localization::ReportUntranslated(std::string_view key) const {
    std::string tag(LanguageName(mLanguage));
    tag += '\n';
    tag += key;
    if (mReportedUntranslated.insert(std::move(tag)).second) {
        LogDebug("no {} text for localisation key '{}'; showing English", LanguageName(mLanguage), key);
    }
}

}  // namespace engine

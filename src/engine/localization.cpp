#include "engine/localization.hpp"

#include "engine/localization_csv.hpp"
#include "engine/log.hpp"
#include "engine/utf8.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

[[noreturn]] void Fail(std::string_view source, std::size_t line, std::string_view problem) {
    throw std::runtime_error(std::string(source) + ":" + std::to_string(line) + ": " + std::string(problem));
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
    const std::vector<CsvRecord> records = ParseCsv(csv, sourceName);
    if (records.empty()) Fail(sourceName, 1, "no header row");

    const CsvRecord& header = records.front();
    if (header.fields.front() != "key") Fail(sourceName, header.line, "first column must be 'key'");
    std::array<std::size_t, kLanguages.size()> columns{};
    for (Language language : kLanguages) {
        const std::string_view name = LanguageName(language);
        std::size_t column = 0;
        while (column < header.fields.size() && header.fields[column] != name) ++column;
        if (column == header.fields.size())
            Fail(sourceName, header.line, "missing column '" + std::string(name) + "'");
        columns[static_cast<std::size_t>(language)] = column;
    }

    std::map<std::string, Texts, std::less<>> entries;
    std::map<std::string_view, std::size_t> firstLine;
    std::vector<std::string> keys;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (record.fields.size() > header.fields.size()) {
            Fail(sourceName, record.line,
                 std::to_string(record.fields.size()) + " fields, the header has " +
                     std::to_string(header.fields.size()));
        }
        for (const std::string& field : record.fields) {
            if (!utf8::IsValid(field)) Fail(sourceName, record.line, "text is not valid UTF-8");
        }
        const std::string& key = record.fields.front();
        if (key.empty()) Fail(sourceName, record.line, "empty key");

        Texts texts;
        for (std::size_t i = 0; i < kLanguages.size(); ++i) {
            // A row may stop short when its last translations are missing.
            if (columns[i] < record.fields.size()) texts[i] = record.fields[columns[i]];
        }
        const auto [it, inserted] = entries.emplace(key, std::move(texts));
        if (!inserted) {
            Fail(sourceName, record.line,
                 "duplicate key '" + key + "' (first on line " + std::to_string(firstLine[it->first]) + ")");
        }
        firstLine[it->first] = record.line;
        keys.push_back(key);
    }

    mEntries = std::move(entries);
    mKeys = std::move(keys);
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
    if (english.empty()) {
        ReportMissing(key);
        return std::string(key);
    }
    ReportUntranslated(key);
    return english;
}

void Localization::ReportMissing(std::string_view key) const {
    if (mReportedMisses.insert(std::string(key)).second) LogWarning("no text for localisation key '{}'", key);
}

void Localization::ReportUntranslated(std::string_view key) const {
    std::string tag(LanguageName(mLanguage));
    tag += '\n';
    tag += key;
    if (mReportedUntranslated.insert(std::move(tag)).second) {
        LogDebug("no {} text for localisation key '{}'; showing English", LanguageName(mLanguage), key);
    }
}

}  // namespace engine

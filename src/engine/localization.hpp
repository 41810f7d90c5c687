#pragma once

#include "engine/localization_format.hpp"
#include "engine/localization_language.hpp"

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// The text table: one row per key, one column per language.
class Localization {
public:
    // Replaces the table with the file's ("key,English,Korean,Japanese";
    // further columns are ignored). A row that cannot be read (a CSV fault,
    // text that is not UTF-8, more fields than the table has, an empty or
    // repeated key) is skipped and logged with its line; every other row
    // loads. A language the header does not name is read from its usual
    // column. Throws std::runtime_error only for a file that cannot be read
    // or holds nothing; the old table stays then.
    void LoadFile(const std::filesystem::path& file);
    void LoadText(std::string_view csv, std::string_view sourceName);

    void SetLanguage(Language language) { mLanguage = language; }
    Language GetLanguage() const { return mLanguage; }

    // The text in the current language, else the English one, else the key
    // itself. A key missing from the table is logged once.
    std::string Get(std::string_view key) const;
    bool Has(std::string_view key) const { return mEntries.find(key) != mEntries.end(); }

    // Get(key) with "{0}", "{1}" ... filled from args (see FormatPattern).
    template <typename... Args>
    std::string Format(std::string_view key, const Args&... args) const {
        return FormatPattern(Get(key), {ToText(args)...});
    }

    // Every key, in table order.
    const std::vector<std::string>& Keys() const { return mKeys; }

private:
    using Texts = std::array<std::string, kLanguages.size()>;

    template <typename T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return fmt::format("{}", value);
        }
    }

    void ReportMissing(std::string_view key) const;
    void ReportUntranslated(std::string_view key) const;

    std::map<std::string, Texts, std::less<>> mEntries;
    std::vector<std::string> mKeys;
    Language mLanguage = Language::English;
    mutable std::set<std::string, std::less<>> mReportedMisses;
    mutable std::set<std::string, std::less<>> mReportedUntranslated;
};

}  // namespace engine

#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// The languages of the text table, in the order of its columns.
enum class Language { English, Korean, Japanese };

inline constexpr std::array<Language, 3> kLanguages = {Language::English, Language::Korean,
                                                       Language::Japanese};

// "English", "Korean", "Japanese": the names the table header and the
// settings use.
std::string_view LanguageName(Language language);
std::optional<Language> LanguageFromName(std::string_view name);

}  // namespace engine

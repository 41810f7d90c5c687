/*
 * Maps languages to their names and back, by exact, case-sensitive match.
 */
#include "engine/localization_language.hpp"

namespace engine {

std::string_view LanguageName(Language language) {
    switch (language) {
        case Language::English:
            return "English";
        case Language::Korean:
            return "Korean";
        case Language::Japanese:
            return "Japanese";
    }
    // Reached only by a value outside the enumerators.
    return "English";
}

std::optional<Language> LanguageFromName(std::string_view name) {
    // Searching through LanguageName keeps the spellings in one place.
    for (Language language : kLanguages) {
        if (LanguageName(language) == name) return language;
    }
    return std::nullopt;
}

}  // namespace engine

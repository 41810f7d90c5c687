/*
 * Awake picks the start language: the run override if set, else the saved name, else the
 * platform's. Both SetLanguage overloads end in storing the name and calling Apply, which switches
 * the localization and notifies the UI. The override goes straight to Apply, so the saved choice
 * stays untouched.
 */
#include "menus/language_manager.hpp"

#include "core/persistent.hpp"
#include "data/pref_keys.hpp"
#include "engine/localization.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/services.hpp"
#include "engine/ui/broadcast.hpp"
#include "engine/ui/localize.hpp"
#include "engine/world.hpp"

#include <stdexcept>

namespace bunstack {

namespace {

std::optional<engine::Language>& Override() {
    static std::optional<engine::Language> language;
    return language;
}

}  // namespace

void LanguageManager::SetRunOverride(std::optional<engine::Language> language) {
    Override() = language;
}

std::optional<engine::Language> LanguageManager::RunOverride() {
    return Override();
}

engine::Language LanguageManager::ChooseStartLanguage(std::string_view saved, std::string_view system) {
    // The system name counts only when nothing is saved: an unrecognised saved name gives English,
    // not the system's language.
    const std::string_view lang = saved.empty() ? system : saved;
    return engine::LanguageFromName(lang).value_or(engine::Language::English);
}

void LanguageManager::Awake() {
    if (!RegisterOrDestroy(*this)) return;
    KeepAcrossScenes(*this);
    if (const auto language = RunOverride()) {
        Apply(*language);
        return;
    }
    const engine::Platform* platform = GetWorld().GetServices().platform;
    const std::string system = platform ? platform->SystemLanguage() : std::string();
    // This also stores the result, so a language taken from the system counts as saved from then
    // on.
    SetLanguage(ChooseStartLanguage(languageSaved(), system));
}

void LanguageManager::SetLanguage(std::string_view lang) {
    const auto language = engine::LanguageFromName(lang);
    // Throwing here comes before any store or switch, so a bad name leaves the current language
    // alone.
    if (!language)
        throw std::invalid_argument("LanguageManager: unknown language '" + std::string(lang) + "'");
    SetLanguage(*language);
}

void LanguageManager::SetLanguage(engine::Language language) {
    SetLanguageSaved(engine::LanguageName(language));
    Apply(language);
}

void LanguageManager::Apply(engine::Language language) {
    // The switch has to come before the broadcast, since texts re-read themselves on the message
    // and would otherwise get the old language.
    GetWorld().GetServices().GetLocalization().SetLanguage(language);
    engine::BroadcastToUiRoots(GetWorld(), engine::Localize::kMessage);
}

std::string LanguageManager::languageSaved() const {
    return GetWorld().GetServices().GetPrefs().GetString(PrefKeys::LanguageSaved().name);
}

void LanguageManager::SetLanguageSaved(std::string_view lang) {
    GetWorld().GetServices().GetPrefs().SetString(PrefKeys::LanguageSaved().name, lang);
}

}  // namespace bunstack

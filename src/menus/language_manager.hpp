#pragma once

#include "core/singleton.hpp"
#include "engine/component.hpp"
#include "engine/localization_language.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace bunstack {

// Chooses the interface language once at start, stores the player's choice
// and has every localised text re-read itself when the language changes.
// Lives in the boot scene and survives every scene change.
class LanguageManager : public engine::Component, public Singleton<LanguageManager> {
public:
    // A language for this run only (the command line's --lang): used at start
    // instead of the stored one and never stored. Outlives worlds and test
    // resets alike; nullopt clears it.
    static void SetRunOverride(std::optional<engine::Language> language);
    static std::optional<engine::Language> RunOverride();

    // The stored language, else the system's; either only when it is one of
    // the game's three, else English.
    static engine::Language ChooseStartLanguage(std::string_view saved, std::string_view system);

    // Makes lang current, stores it and broadcasts "OnLocalize" to every UI
    // root. Throws std::invalid_argument for a name that is not one of the three.
    void SetLanguage(std::string_view lang);
    void SetLanguage(engine::Language language);

    // The stored language name ("LanguageSaved"); empty when never set.
    std::string languageSaved() const;
    void SetLanguageSaved(std::string_view lang);

protected:
    void Awake() override;

private:
    void Apply(engine::Language language);
};

}  // namespace bunstack

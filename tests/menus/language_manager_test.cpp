/*
 * Checks how the start language is chosen, where it is kept and what a later change does to texts
 * on screen. The bare choice is tested as a table with no game running. The fixture tests boot a
 * game and compare two things: the language the localization service reports and the name kept
 * under "LanguageSaved". These may differ, as they do under a run override. Settings, stored name
 * and override are put in place before the boot, because the choice is made during it.
 */
#include "menus/language_manager.hpp"

#include "engine/localization.hpp"
#include "engine/prefs.hpp"
#include "engine/ui/label.hpp"
#include "flow/flow_fixture.hpp"
#include "menus/ui_exit.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace bunstack::flow_test {
namespace {

using engine::Language;

TEST(LanguageManagerChoice, StoredThenSystemThenEnglish) {
    struct Case {
        const char* saved;
        const char* system;
        Language expected;
    };
    // An empty saved name leaves the choice to the system name, and a system name outside the
    // three gives English. {"Japanese", "Korean"} gives Japanese, because a saved name is looked
    // at first.
    const std::vector<Case> cases = {
        {"", "Korean", Language::Korean},           {"", "Japanese", Language::Japanese},
        {"", "English", Language::English},         {"", "French", Language::English},
        {"", "Chinese", Language::English},         {"", "Unknown", Language::English},
        {"Japanese", "Korean", Language::Japanese}, {"English", "Korean", Language::English},
        {"French", "Korean", Language::English},  // a stored name outside the three is not repaired to the
                                                  // system's
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageManager::ChooseStartLanguage(c.saved, c.system), c.expected)
            << "saved '" << c.saved << "', system '" << c.system << "'";
    }
}

class LanguageTest : public FlowTest {
protected:
    // The override belongs to the class and not to one game, so a language forced by one test
    // would otherwise carry over into the next.
    ~LanguageTest() override { LanguageManager::SetRunOverride(std::nullopt); }

    // Read from the preferences and not from the manager, so a choice held only in memory does not
    // pass for a stored one.
    std::string Stored() { return H().Prefs().GetString("LanguageSaved"); }
    Language Current() { return H().World().GetServices().GetLocalization().GetLanguage(); }
};

TEST_F(LanguageTest, AFirstStartFollowsTheDeviceAndStoresIt) {
    settings.language = Language::Korean;
    BootGame();
    EXPECT_EQ(Current(), Language::Korean);
    EXPECT_EQ(Stored(), "Korean");
}

TEST_F(LanguageTest, TheStoredLanguageWinsOverTheDevice) {
    settings.language = Language::Korean;
    H().Prefs().SetString("LanguageSaved", "Japanese");
    BootGame();
    EXPECT_EQ(Current(), Language::Japanese);
    EXPECT_EQ(Stored(), "Japanese");
}

TEST_F(LanguageTest, ARunOverrideIsUsedButNeverStored) {
    LanguageManager::SetRunOverride(Language::Korean);
    // Saved name and override differ on purpose: the running language tells which one won, the
    // store tells whether the override was written.
    H().Prefs().SetString("LanguageSaved", "Japanese");
    BootGame();
    EXPECT_EQ(Current(), Language::Korean);
    EXPECT_EQ(Stored(), "Japanese");
}

TEST_F(LanguageTest, ARunOverrideOnAFirstStartLeavesNothingStored) {
    LanguageManager::SetRunOverride(Language::Japanese);
    BootGame();
    EXPECT_EQ(Current(), Language::Japanese);
    // Asks for the key itself, since an empty string from Stored() would not tell a missing entry
    // from an empty one.
    EXPECT_FALSE(H().Prefs().HasKey("LanguageSaved"));
}

TEST_F(LanguageTest, SetLanguageRereadsEveryLocalisedTextAndStoresTheChoice) {
    BootPastLoading();
    const engine::Localization& table = H().World().GetServices().GetLocalization();
    const auto& caption =
        *H().Node("Main/Dialogs/Popup/TextOnly/CloseButton/Caption").GetComponent<engine::Label>();
    EXPECT_EQ(caption.Text(), "Close");

    LanguageManager::instance()->SetLanguage("Japanese");
    EXPECT_EQ(Current(), Language::Japanese);
    EXPECT_EQ(Stored(), "Japanese");
    EXPECT_EQ(caption.Text(), table.Get("Common_Close"));  // at once, on a shown widget
    // Without this the line above would also pass if both the label and the table had stayed
    // English.
    EXPECT_NE(caption.Text(), "Close");

    // A dialog that was hidden reads its text as it is shown.
    UI_Exit::instance()->Exit();
    const auto& question = *H().Node("Main/Dialogs/Exit/Question").GetComponent<engine::Label>();
    EXPECT_EQ(question.Text(), table.Get("Exit_Question"));
}

TEST_F(LanguageTest, AnUnknownLanguageNameIsRefusedNamingIt) {
    BootGame();
    try {
        LanguageManager::instance()->SetLanguage("Klingon");
        // FAIL leaves the test instead of throwing invalid_argument, so an accepted name cannot
        // end up in the handler below.
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Klingon"), std::string::npos);
    }
    // The boot stored English, and a refused name must leave that entry as it was.
    EXPECT_EQ(Stored(), "English");
}

}  // namespace
}  // namespace bunstack::flow_test

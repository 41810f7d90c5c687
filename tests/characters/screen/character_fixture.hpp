/*
 * Boots the game with scripted services and gives tests the steps a player takes on the character
 * screen: opening it, summoning and closing the result message. SetUp stops in the lobby, so
 * OpenRoster has to run before Roster or SelectCaption is used. Ownership is written straight to
 * the user data, and achievement reports are read back from the scripted game services.
 */
#pragma once

#include "characters/scene_character.hpp"
#include "core/text_keys.hpp"
#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "engine/localization.hpp"
#include "engine/localization_format.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "flow/flow_fixture.hpp"
#include "flow/scripted_game.hpp"
#include "menus/ui_popup.hpp"
#include "results/game_over/game_over_fixture.hpp"
#include "services/game_center.hpp"
#include "services/platform_services.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bunstack::character_test {

inline constexpr const char* kScreen = "Character/Screen";
inline constexpr const char* kHome = "Character/Screen/HomeButton";
inline constexpr const char* kLeft = "Character/Screen/LeftButton";
inline constexpr const char* kRight = "Character/Screen/RightButton";
inline constexpr const char* kSelect = "Character/Screen/SelectButton";
inline constexpr const char* kPortal = "Character/Screen/PortalButton";

inline void RegisterRosterGame(engine::SceneCatalog& catalog, game_over_test::Doubles& doubles) {
    flow_test::RegisterScriptedGame(catalog, doubles, flow_test::ServiceIds::Named);
}

class CharacterTest : public flow_test::FlowTest {
protected:
    void SetUp() override {
        harness = std::make_unique<test::Harness>(
            [this](engine::SceneCatalog& catalog) { RegisterRosterGame(catalog, doubles); }, settings);
        BootPastLoading();
    }

    // Opens the roster the way the lobby's button does.
    void OpenRoster() {
        Flow().LoadMenu(SceneName::Character);
        H().StepFrames(3);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_NE(Scene_Character::instance(), nullptr);
    }

    void Own(int id) { User().SetChUnlock(id); }
    void OwnAll() {
        for (int id = 0; id < UserData::CHARACTER_MAX; ++id) Own(id);
    }

    Scene_Character& Roster() { return *Scene_Character::instance(); }
    UI_Popup& Popup() { return *UI_Popup::instance(); }
    const engine::Localization& Texts() { return H().World().GetServices().GetLocalization(); }
    std::string CharacterText(int id) {
        // Two steps: the id is put into the key pattern, and the finished key is then looked up in
        // the texts.
        return Texts().Get(engine::FormatPattern(text_keys::kCharacterKeyPattern, {std::to_string(id)}));
    }
    std::string SelectCaption() {
        // The caption is a label on the button's first child, so another child placed before it
        // would break this.
        return Roster()._select->GetNode().Children().front()->GetComponent<engine::Label>()->Text();
    }
    using FlowTest::Shown;
    // Declaring this overload hides the inherited ones of the same name, which is why the using
    // line above is needed.
    bool Shown(const engine::Ref<engine::Node>& node) { return node->ActiveInHierarchy(); }

    // The summon question answered yes, with the draw scripted to land on id.
    void SummonDrawing(int id) {
        H().Tap(kPortal);
        // Queued after the portal tap and right before the yes, so the id is the next int when the
        // draw is made.
        H().Random().QueueInt(id);
        Popup().OnClick_OpenWithOkButton();
    }

    // Closes the result message as a player would: the first close only
    // completes the typing.
    void CloseMessage() {
        Popup().OnClick_Close();
        // If the typing had already finished, the first close shut the message and a second is not
        // wanted.
        if (Popup().IsShown(POPUP_TYPE::TextOnly)) Popup().OnClick_Close();
        H().StepFrames(1);
    }

    std::vector<std::string> AchievementReports() {
        std::vector<std::string> ids;
        // Ids stay in the order of the calls, with repeats kept, so a double report shows up.
        for (const auto& call : doubles.services->Reports(platform::ScriptedGameServices::Kind::Progress))
            ids.push_back(call.id);
        return ids;
    }

    game_over_test::Doubles doubles;
};

}  // namespace bunstack::character_test

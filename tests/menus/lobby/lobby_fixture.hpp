/*
 * Boots a game with the real lobby and gives the lobby tests their node paths and shortcuts. SetUp
 * builds the harness on the catalog that RegisterLobbyGame fills, then boots into the lobby. While
 * the boot scene is built, the callback gives the scripted services to the GameCenter component
 * and leaves the fixture a plain pointer, so that pointer is good only after the boot and while
 * that game lives.
 */
#pragma once

#include "core/text_keys.hpp"
#include "data/user_data.hpp"
#include "engine/backend/null/null_audio_backend.hpp"
#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "flow/flow_fixture.hpp"
#include "flow/gm.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_exit.hpp"
#include "menus/ui_menu.hpp"
#include "platform/gameservices/scripted_game_services.hpp"
#include "services/game_center.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace bunstack::lobby_test {

inline constexpr const char* kScreen = "Lobby/Screen";
inline constexpr const char* kPlay = "Lobby/Screen/PlayButton";
inline constexpr const char* kMenuButton = "Lobby/Screen/MenuButton";
inline constexpr const char* kEditorButton = "Lobby/Screen/MyBurgerButton";
inline constexpr const char* kCharacterButton = "Lobby/Screen/CharacterButton";
inline constexpr const char* kLock = "Lobby/Screen/MyBurgerButton/LockIcon";
inline constexpr const char* kMenu = "Lobby/Screen/Menu";
inline constexpr const char* kGuide = "Lobby/Screen/UnlockGuide";

// The game with the lobby, stand-ins for the screens it opens, and game
// services the test answers at once.
inline void RegisterLobbyGame(engine::SceneCatalog& catalog, platform::ScriptedGameServices*& services) {
    // The callback keeps a reference to the caller's pointer and runs after this function has
    // returned, so the pointer must outlive the catalog. LobbyTest passes a member.
    RegisterGameScenes(catalog, [&services](engine::Node& bootRoot) {
        auto scripted = std::make_unique<platform::ScriptedGameServices>();
        scripted->completeAtOnce = true;
        // Taken before the move below empties the unique_ptr.
        services = scripted.get();
        bootRoot.AddChild("GameCenter").AddComponent<GameCenter>(std::move(scripted), GameCenter::Ids{});
    });
    flow_test::AddStandInScreens(catalog);
}

// Boots past the loading screen into the lobby.
class LobbyTest : public flow_test::FlowTest {
protected:
    void SetUp() override {
        // The settings are read here, so a derived fixture has to change them before it calls this
        // SetUp.
        harness = std::make_unique<test::Harness>(
            [this](engine::SceneCatalog& catalog) { RegisterLobbyGame(catalog, services); }, settings);
        BootPastLoading();
        ASSERT_NE(Lobby(), nullptr);
    }

    // Looked up anew on each call, because reopening the lobby makes a new Scene_Main and leaves
    // older pointers stale.
    Scene_Main* Lobby() { return Scene_Main::instance(); }
    UI_Menu& Menu() { return *H().Node(kMenu).GetComponent<UI_Menu>(); }

    std::string UnlockText() {
        return H().World().GetServices().GetLocalization().Get(text_keys::kCommentUnlockGuide);
    }

    // Reopens the lobby so it draws the profile as it is now.
    void ReopenLobby() {
        Flow().LoadMenu(SceneName::Main);
        H().StepFrames(3);
    }

    platform::ScriptedGameServices* services = nullptr;
};

}  // namespace bunstack::lobby_test

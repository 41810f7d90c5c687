// Pictures of the saved burger list in every language, drawn by the real SDL
// renderer off screen: rows with awkward titles, a delete gauge half full,
// the empty list and a full one scrolled to its end.
// BUNSTACK_SHOTS names the folder to keep them in; else the test's own.

#include "core/instance_registry.hpp"
#include "custom/my_burger_button.hpp"
#include "custom/my_burger_list_scroll.hpp"
#include "custom/ui_list_of_my_burger.hpp"
#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "engine/localization_language.hpp"
#include "engine/node.hpp"
#include "engine/runtime.hpp"
#include "engine/world.hpp"
#include "list_fixture.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_menu.hpp"
#include "support/sdl_game_runtime.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bunstack::list_test {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPastLoadingFrames = 180;

fs::path ShotDir() {
    if (const char* env = std::getenv("BUNSTACK_SHOTS"); env && *env) return env;
    return test::TestTempDir() / "shots";
}

class ListScreenshots : public ::testing::TestWithParam<engine::Language> {
protected:
    void SetUp() override {
        InstanceRegistry::ResetAll();
        runtime = test::MakeHeadlessSdlGame(GetParam());
    }
    void TearDown() override {
        runtime.reset();
        InstanceRegistry::ResetAll();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Frame(kFrame);
    }
    fs::path Shoot(const std::string& what) {
        const fs::path dir = ShotDir();
        fs::create_directories(dir);
        const fs::path png = dir / (what + "_" + std::string(engine::LanguageName(GetParam())) + ".png");
        EXPECT_TRUE(runtime->RawRenderBackend().SaveScreenshot(png)) << png;
        return png;
    }

    std::unique_ptr<engine::Runtime> runtime;
};

TEST_P(ListScreenshots, TheSavedBurgerListIsDrawn) {
    runtime->GetWorld().LoadScene(0);
    Frames(kPastLoadingFrames);
    Scene_Main* lobby = Scene_Main::instance();
    ASSERT_NE(lobby, nullptr);
    UserData& user = *UserData::instance();
    user.SetBestScore(HardData::unlockMyBurgerScore);

    lobby->OnClick_Menu();
    lobby->Menu()->OnClick_MyBurger();
    Frames(2);
    const fs::path empty = Shoot("my_burger_list_empty");
    lobby->_uiListOfMyBurger->SetActive(false);

    const std::vector<std::pair<std::string, int>> saved = {
        {"Tower", 12},      {"불고기 버거", 5},      {"{0} [ {1} ]", 3},
        {"[FF0000]red", 4}, {"てりやきバーガー", 7}, {"The Very Long Name Of A Tall Burger", 9},
    };
    for (const auto& [title, layers] : saved) user.Register_MyBurger(Layers(layers), title);
    user.Set_Replayed_MyBurger(0);
    user.Set_Replayed_MyBurger(3);
    lobby->_uiListOfMyBurger->SetActive(true);
    Frames(2);
    const fs::path rows = Shoot("my_burger_list");

    UI_ListOfMyBurger& list = *lobby->_uiListOfMyBurger->GetComponent<UI_ListOfMyBurger>();
    list._myBurger[1]->SetFillAmount(0.5f);
    Frames(1);
    const fs::path gauge = Shoot("my_burger_list_delete");

    lobby->_uiListOfMyBurger->SetActive(false);
    for (int i = static_cast<int>(saved.size()); i < UserData::MYBURGER_MAX; ++i)
        user.Register_MyBurger(Layers(3 + i % 9), "Burger No." + std::to_string(i + 1));
    lobby->_uiListOfMyBurger->SetActive(true);
    list._scroll->ScrollTo(list._scroll->MaxOffset());
    Frames(2);
    const fs::path full = Shoot("my_burger_list_full");

    for (const fs::path& png : {empty, rows, gauge, full}) {
        ASSERT_TRUE(fs::exists(png)) << png;
        EXPECT_GT(fs::file_size(png), 1000U) << png;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ListScreenshots,
                         ::testing::Values(engine::Language::English, engine::Language::Korean,
                                           engine::Language::Japanese),
                         [](const auto& info) { return std::string(engine::LanguageName(info.param)); });

}  // namespace
}  // namespace bunstack::list_test

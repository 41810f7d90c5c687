// Pictures of the food book and an ingredient's information panel in every
// language, drawn by the real SDL renderer off screen, to look at for
// clipped captions, overlapping art and missing glyphs.
// BUNSTACK_SHOTS names the folder to keep them in; else the test's own.

#include "core/instance_registry.hpp"
#include "data/user_data.hpp"
#include "engine/localization_language.hpp"
#include "engine/node.hpp"
#include "engine/runtime.hpp"
#include "engine/world.hpp"
#include "menus/info_tile.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_food_book.hpp"
#include "menus/ui_menu.hpp"
#include "support/sdl_game_runtime.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace bunstack {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPastLoadingFrames = 180;

fs::path ShotDir() {
    if (const char* env = std::getenv("BUNSTACK_SHOTS"); env && *env) return env;
    return test::TestTempDir() / "shots";
}

class FoodBookScreenshots : public ::testing::TestWithParam<engine::Language> {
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
    void Shoot(const std::string& what) {
        const fs::path dir = ShotDir();
        fs::create_directories(dir);
        const fs::path png = dir / (what + "_" + std::string(engine::LanguageName(GetParam())) + ".png");
        ASSERT_TRUE(runtime->RawRenderBackend().SaveScreenshot(png)) << png;
        EXPECT_GT(fs::file_size(png), 1000U) << png;
    }

    std::unique_ptr<engine::Runtime> runtime;
};

TEST_P(FoodBookScreenshots, TheBookAndAnIngredientsInformationAreDrawn) {
    runtime->GetWorld().LoadScene(0);
    Frames(kPastLoadingFrames);
    Scene_Main* lobby = Scene_Main::instance();
    ASSERT_NE(lobby, nullptr);

    // A few patties met, one of them opened already.
    UserData& user = *UserData::instance();
    for (int index : {0, 1, 2, 5, 9}) user.Unlock_FoodBook(FOOD_TYPE::Meat, index);
    user.Clicked_FoodBook(FOOD_TYPE::Meat, 1);

    lobby->OnClick_Menu();
    Frames(1);
    lobby->Menu()->OnClick_FoodBook();
    Frames(2);
    engine::Node* book = runtime->GetWorld().FindNode("Lobby/Screen/FoodBook");
    ASSERT_NE(book, nullptr);
    UI_FoodBook& controller = *book->GetComponent<UI_FoodBook>();
    controller.OnClick_MenuTap(*book->Find("Tabs/2"));
    Frames(20);  // past the tabs' colour fades
    Shoot("food_book");

    controller.OnClick_Tile(*controller._tile[2]);
    Frames(2);
    Shoot("tile_info");
}

INSTANTIATE_TEST_SUITE_P(Languages, FoodBookScreenshots,
                         ::testing::Values(engine::Language::English, engine::Language::Korean,
                                           engine::Language::Japanese),
                         [](const auto& info) { return std::string(engine::LanguageName(info.param)); });

}  // namespace
}  // namespace bunstack

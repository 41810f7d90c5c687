// The ui atlas holds every skin sprite the game's screens name.

#include "core/ui_sprites.hpp"

#include "content_files.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace ui = bunstack::ui_sprites;

TEST(UiSprites, EveryNamedSpriteExists) {
    const nlohmann::json sprites = content_test::LoadAtlasIndex(std::string(ui::kAtlas)).at("sprites");
    for (std::string_view name : ui::kAll) {
        // Not fatal, so one run lists all the missing names.
        EXPECT_TRUE(sprites.contains(std::string(name))) << name;
    }
    // With all names found above, equal counts mean the atlas has no sprite left unnamed, as long
    // as kAll repeats none. A sprite added to the atlas must therefore be added to kAll too.
    EXPECT_EQ(sprites.size(), ui::kAll.size());
}

TEST(UiSprites, StretchablePiecesCarryNineSliceBorders) {
    const nlohmann::json sprites = content_test::LoadAtlasIndex(std::string(ui::kAtlas)).at("sprites");
    for (std::string_view name : {ui::kButtonPrimary, ui::kButtonSecondary, ui::kButtonRound, ui::kPanel,
                                  ui::kPopupFrame, ui::kTabOn, ui::kTabOff, ui::kTimeBarFrame,
                                  ui::kTimeBarFill, ui::kTileFrame, ui::kSliderTrack, ui::kGaugeFrame}) {
        // A sprite without a border entry makes at() throw, which fails the test as well.
        const auto border = sprites.at(std::string(name)).at("border").get<std::vector<int>>();
        for (int b : border) {
            EXPECT_GT(b, 0) << name;
        }
    }
}

}  // namespace

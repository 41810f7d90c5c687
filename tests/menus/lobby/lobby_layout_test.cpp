/*
 * Checks by arithmetic that the lobby's and the menu's captions have room, once per language in
 * the suite's list. SetUp puts the language into the settings before the boot, so the labels are
 * measured with the texts of that language. ExpectCaptionFits does the measuring, from label
 * widths, sprite sizes and node positions.
 */
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "lobby_fixture.hpp"

#include <cmath>
#include <string>

namespace bunstack::lobby_test {
namespace {

constexpr float kPadding = 8.0f;
constexpr float kCanvasWidth = 720.0f;

// Every caption must sit inside its button, clear of the button's icon, in
// every language the table has.
class LobbyLayoutTest : public LobbyTest, public ::testing::WithParamInterface<engine::Language> {
protected:
    void SetUp() override {
        settings.language = GetParam();
        LobbyTest::SetUp();
    }

    void ExpectCaptionFits(const std::string& buttonPath) {
        SCOPED_TRACE(buttonPath);
        engine::Node& button = H().Node(buttonPath);
        const auto* face = button.GetComponent<engine::Sprite>();
        engine::Node* captionNode = button.Find("Caption");
        // A failed ASSERT here leaves only this helper, so the caller's loop still checks the
        // remaining buttons.
        ASSERT_NE(face, nullptr);
        ASSERT_NE(captionNode, nullptr);
        auto& caption = *captionNode->GetComponent<engine::Label>();
        ASSERT_FALSE(caption.Text().empty());
        const float half = caption.NaturalSize().x / 2.0f;
        const float x = captionNode->position.x;
        // Taking abs(x) tests the edge farther from the middle, which covers both sides. On a face
        // 200 wide the limit is 100 - 8 = 92; a caption 120 wide at x = 20 reaches 20 + 60 = 80
        // and fits.
        EXPECT_LE(std::abs(x) + half, face->width / 2.0f - kPadding) << caption.Text();

        engine::Node* iconNode = button.Find("Icon");
        if (!iconNode) return;
        const auto& icon = *iconNode->GetComponent<engine::Sprite>();
        // An icon 40 high with the caption 30 above or below it counts as stacked, since 30 is not
        // under 20, and needs no gap at the side.
        const bool sameRow = std::abs(iconNode->position.y - captionNode->position.y) < icon.height / 2.0f;
        if (sameRow) {
            // Expects the icon to the left of the caption; the two edges may touch but not cross.
            EXPECT_GE(x - half, iconNode->position.x + icon.width / 2.0f) << caption.Text();
        }
    }
};

TEST_P(LobbyLayoutTest, LobbyCaptionsFitTheirButtons) {
    for (const char* button : {kPlay, kMenuButton, kEditorButton, kCharacterButton})
        ExpectCaptionFits(button);
    auto& hint = *H().Node(std::string(kScreen) + "/DropHint").GetComponent<engine::Label>();
    // The hint has no button around it, so the canvas is its limit: 720 - 16 = 704.
    EXPECT_LE(hint.NaturalSize().x, kCanvasWidth - 2.0f * kPadding) << hint.Text();
}

TEST_P(LobbyLayoutTest, MenuCaptionsFitTheirButtons) {
    for (const char* button : {"BestBurgerButton", "MyBurgerButton", "FoodBookButton", "LeaderBoardButton",
                               "AchivmentButton", "SettingButton"})
        ExpectCaptionFits(std::string(kMenu) + "/" + button);
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyLayoutTest,
                         ::testing::Values(engine::Language::English, engine::Language::Korean,
                                           engine::Language::Japanese),
                         [](const auto& info) { return std::string(engine::LanguageName(info.param)); });

}  // namespace
}  // namespace bunstack::lobby_test

/*
 * Measures captions of the food book and the settings panel against the sprites that hold them,
 * one language per run. SetUp picks the language, builds the lobby and switches both panels on
 * directly, so the tests can reach nodes by path without tapping through menus. Caption fetches a
 * label and ExpectInsideParent compares it with the sprite on its parent; the other tests do their
 * own sums where a caption has a neighbour instead. Ingredient descriptions all go through one
 * tile info panel, reopened for each ingredient in turn.
 */
#include "core/food_names.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "menus/lobby/lobby_fixture.hpp"
#include "menus/ui_tile_info.hpp"

#include <cmath>
#include <string>

namespace bunstack::lobby_test {
namespace {

constexpr float kPadding = 6.0f;
constexpr const char* kBook = "Lobby/Screen/FoodBook";
constexpr const char* kSetting = "Lobby/Screen/Setting";

// Captions of the food book and the settings stay inside what holds them,
// in every language of the table.
class PanelCaptionsTest : public LobbyTest, public ::testing::WithParamInterface<engine::Language> {
protected:
    void SetUp() override {
        // Set ahead of the base SetUp, so that the lobby comes up in the language under test.
        settings.language = GetParam();
        LobbyTest::SetUp();
        H().Node(kBook).SetActive(true);
        H().Node(kSetting).SetActive(true);
        H().StepFrames(1);
    }

    // An empty caption would fit anywhere, so the text is checked here before a test measures it.
    engine::Label& Caption(const std::string& path) {
        auto* label = H().Node(path).GetComponent<engine::Label>();
        EXPECT_NE(label, nullptr) << path;
        EXPECT_FALSE(label->Text().empty()) << path;
        return *label;
    }

    // A centred caption inside the face on its parent node.
    void ExpectInsideParent(const std::string& captionPath) {
        SCOPED_TRACE(captionPath);
        engine::Label& caption = Caption(captionPath);
        const auto* face = caption.GetNode().Parent()->GetComponent<engine::Sprite>();
        ASSERT_NE(face, nullptr);
        const float half = caption.NaturalSize().x / 2.0f;
        // The far end of a centred caption lies |x| + half from the middle of its face. A caption
        // 120 wide at x = 10 reaches 70; a face 200 wide allows 100 - 6 = 94, so it fits. The sum
        // relies on the caption's position being relative to the face's node.
        EXPECT_LE(std::abs(caption.GetNode().position.x) + half, face->width / 2.0f - kPadding)
            << caption.Text();
    }
};

TEST_P(PanelCaptionsTest, TabAndButtonCaptionsFitTheirFaces) {
    for (const char* tab : {"1", "2", "3", "4", "5"})
        ExpectInsideParent(std::string(kBook) + "/Tabs/" + tab + "/Caption");
    ExpectInsideParent(std::string(kBook) + "/Title/Caption");
    ExpectInsideParent(std::string(kSetting) + "/Title/Caption");
    for (const char* language : {"English", "Korean", "Japanese"})
        ExpectInsideParent(std::string(kSetting) + "/Languages/" + language + "/Caption");
    ExpectInsideParent(std::string(kSetting) + "/SkipButton/Label");
}

TEST_P(PanelCaptionsTest, SettingsTextsStayClearOfTheirNeighbours) {
    // Volume captions end before their slider starts.
    for (const char* row : {"Music", "Sound"}) {
        SCOPED_TRACE(row);
        const std::string at = std::string(kSetting) + "/" + row;
        engine::Label& caption = Caption(at + "/Caption");
        const engine::Node& slider = H().Node(at + "/Slider");
        const float sliderLeft = slider.position.x - slider.GetComponent<engine::Sprite>()->width / 2.0f;
        // These captions grow rightwards from their position, so the full width is added and not
        // half of it. One at -200 that is 80 wide ends at -120; a slider at 60 that is 300 wide
        // starts at -90, which sets the limit at -96.
        EXPECT_LE(caption.GetNode().position.x + caption.NaturalSize().x, sliderLeft - kPadding)
            << caption.Text();
    }
    // The social caption starts right of its icon and ends inside the button.
    const std::string social = std::string(kSetting) + "/SocialButton";
    engine::Label& caption = Caption(social + "/Caption");
    const engine::Node& icon = H().Node(social + "/Icon");
    const float half = caption.NaturalSize().x / 2.0f;
    // Caption and icon share a parent, so their positions compare directly. The left end must
    // clear the icon and the right end the button, since a longer translation grows both ways from
    // the centre.
    EXPECT_GE(caption.GetNode().position.x - half,
              icon.position.x + icon.GetComponent<engine::Sprite>()->width / 2.0f)
        << caption.Text();
    ExpectInsideParent(social + "/Caption");
    // Long captions stay inside the frame.
    const float frameHalf =
        H().Node(std::string(kSetting) + "/Frame").GetComponent<engine::Sprite>()->width / 2.0f;
    for (const char* line : {"SkipCaption", "LanguageCaption", "Version"})
        EXPECT_LE(Caption(std::string(kSetting) + "/" + line).NaturalSize().x / 2.0f, frameHalf - 40.0f)
            << line;
}

TEST_P(PanelCaptionsTest, EveryIngredientsDescriptionFitsTheInformationPanel) {
    auto& info = *H().Node(std::string(kBook) + "/TileInfo").GetComponent<UI_TileInfo>();
    for (FOOD_TYPE type :
         {FOOD_TYPE::Bottom, FOOD_TYPE::Meat, FOOD_TYPE::Cheese, FOOD_TYPE::Vegetable, FOOD_TYPE::Sauce}) {
        for (int i = 0; i < Gm().foodIndexLength[static_cast<std::size_t>(ToInt(type))]; ++i) {
            info.OpenInfomation(type, i);
            engine::Label& text = *info._description;
            // A label that still shows its key counts as an ingredient without a text. The
            // assertion stops the test there, as the size of a key says nothing about the real
            // description.
            ASSERT_NE(text.Text(), FoodDescriptionKey(type, i))
                << "no text for " << FoodDescriptionKey(type, i);
            const engine::Vec2 size = text.NaturalSize();
            EXPECT_LE(size.x, text.width) << text.Text();
            // Height matters as well as width here, because a description can fit across the panel
            // and still run out at the bottom.
            EXPECT_LE(size.y, text.height) << text.Text();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelCaptionsTest,
                         ::testing::Values(engine::Language::English, engine::Language::Korean,
                                           engine::Language::Japanese),
                         [](const auto& info) { return std::string(engine::LanguageName(info.param)); });

}  // namespace
}  // namespace bunstack::lobby_test

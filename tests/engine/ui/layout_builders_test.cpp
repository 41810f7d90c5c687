// What the screens' builders promise beyond setting fields: a face button
// takes the taps on its face, a localised text follows the table (or shows
// its key without one), and a persistent overlay is made once.

#include "engine/ui/layout_builders.hpp"

#include "engine/localization.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/persistent_overlay.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_world.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

constexpr Skin kSkin{"ui", 4.0f};

class LayoutBuildersTest : public test::UiWorld {
protected:
    void UseTable() {
        // The Korean and Japanese cells are empty; the tests here rely on the English texts only.
        table.LoadText("key,English,Korean,Japanese\nCommon_OK,OK,,\nAds_RewardIn,{0} s left,,\n",
                       "test table");
        // The services hold a pointer to the fixture's own table, so this works only as long as
        // the fixture lives.
        services.localization = &table;
    }
    Localization table;
};

TEST_F(LayoutBuildersTest, ACaptionButtonClicksOnItsFaceOnlyAndReadsItsCaption) {
    // The table has to be in place before the build, so that the caption finds its text when it is
    // made.
    UseTable();
    Button* button = nullptr;
    Build([&](Node& root) {
        root.AddComponent<UiRoot>();
        button = &layout::AddCaptionButton(root, "Ok", {100.0f, 0.0f}, kSkin, "button_primary",
                                           {200.0f, 80.0f}, "Common_OK", 32, Color{}, 3);
    });
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // The face is centred on y = 0 and 80 high, so it reaches up to 40: a tap at 30 hits and one
    // at 50 misses.
    Tap({100.0f, 30.0f});
    Tap({100.0f, 50.0f});  // above the face
    EXPECT_EQ(clicks, 1);

    const Sprite* face = button->GetNode().GetComponent<Sprite>();
    EXPECT_EQ(face->type, Sprite::Type::Sliced);
    EXPECT_EQ(face->pixelSize, kSkin.pixelSize);
    const Label* caption = button->GetNode().Find("Caption")->GetComponent<Label>();
    EXPECT_EQ(caption->Text(), "OK");
    // The button was built at depth 3; its caption goes one higher so that it is drawn over the
    // face.
    EXPECT_EQ(caption->depth, 4);
}

TEST_F(LayoutBuildersTest, ALocalisedTextShowsItsKeyInAWorldWithoutATable) {
    Label* label = nullptr;
    Build([&](Node& root) {
        label = &layout::AddLocalizedText(root, "Line", "Ads_Banner", {}, 32, Color{}, 0);
    });
    EXPECT_EQ(label->Text(), "Ads_Banner");
    // An unknown key comes back unchanged, which keeps a missing text visible on the screen.
    EXPECT_EQ(Localize::Lookup(*world, "Ads_Banner"), "Ads_Banner");
    // Format falls back in the same way: the string is no known key, so it serves as the pattern
    // itself and {0} is filled in.
    EXPECT_EQ(Localize::Format(*world, "{0} s left", {"3"}), "3 s left");

    // Set after the world was built, yet the next Format uses it, so the table is looked up at the
    // time of the call.
    UseTable();
    EXPECT_EQ(Localize::Format(*world, "Ads_RewardIn", {"5"}), "5 s left");
}

// The seed records which call constructed the component.
class Overlay final : public Component {
public:
    explicit Overlay(int seed) : seed(seed) {}
    int seed;
};

TEST_F(LayoutBuildersTest, APersistentOverlayIsMadeOnceOnThePersistentSceneWithItsPanel) {
    const Ref<Overlay> first = EnsurePersistentOverlay<Overlay>(*world, "Notice", 950, 7);
    // The name is already taken on the persistent scene, so this call returns the existing overlay
    // and its seed of 8 goes unused; a second overlay would show 8 below.
    const Ref<Overlay> again = EnsurePersistentOverlay<Overlay>(*world, "Notice", 950, 8);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Get(), again.Get());
    EXPECT_EQ(again->seed, 7);
    // Found under the persistent scene's root and not in the current scene.
    EXPECT_EQ(&first->GetNode(), world->PersistentScene().Root().Find("Notice"));
    // The 950 passed above becomes the depth of a panel on the overlay's own node.
    EXPECT_EQ(first->GetNode().GetComponent<Panel>()->depth, 950);
}

}  // namespace
}  // namespace engine

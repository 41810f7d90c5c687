// Every dialog closes alike and orders its buttons alike: a close button is
// either the round red cross in a corner or a caption button on the plain
// face, and where a close button shares a row with another button, the
// other (the dialog's action) comes first: "OK | Close".

#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/sprite.hpp"
#include "flow/flow_fixture.hpp"
#include "platform/ads/house_ad_stage.hpp"
#include "platform/gameservices/game_services_screens.hpp"
#include "services/platform_looks.hpp"
#include "ui_kit/palette.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace bunstack::flow_test {
namespace {

bool IsClose(const engine::Node& node) {
    return node.Name().find("Close") != std::string::npos;
}

const engine::Sprite* Face(const engine::Node& node) {
    return node.GetComponent<engine::Sprite>();
}

const engine::Node* Child(const engine::Node& node, std::string_view name) {
    for (const auto& child : node.Children()) {
        if (child->Name() == name) return child.get();
    }
    return nullptr;
}

bool IsRoundRedCross(const engine::Node& node) {
    const engine::Sprite* face = Face(node);
    const engine::Node* icon = Child(node, "Icon");
    const engine::Sprite* cross = icon ? icon->GetComponent<engine::Sprite>() : nullptr;
    return face && face->SpriteName() == ui_sprites::kButtonRound && face->color == palette::kTomato &&
           cross && cross->SpriteName() == ui_sprites::kIconClose;
}

bool IsPlainCaptionButton(const engine::Node& node) {
    const engine::Sprite* face = Face(node);
    return face && face->SpriteName() == ui_sprites::kButtonSecondary && Child(node, "Caption");
}

// Every node holding a button, panels not shown included.
void Buttons(engine::Node& node, std::vector<engine::Node*>& out) {
    if (node.GetComponent<engine::Button>()) out.push_back(&node);
    for (const auto& child : node.Children()) Buttons(*child, out);
}

// Holds the close buttons among the nodes to both rules.
void ExpectAlikeClosing(const std::vector<engine::Node*>& buttons, int& closes) {
    for (const engine::Node* close : buttons) {
        if (!IsClose(*close)) continue;
        ++closes;
        EXPECT_TRUE(IsRoundRedCross(*close) || IsPlainCaptionButton(*close))
            << close->FullPath() << ": neither the round red cross nor a caption on the plain face";
        for (const auto& sibling : close->Parent()->Children()) {
            const engine::Node& other = *sibling;
            if (&other == close || IsClose(other) || !other.GetComponent<engine::Button>()) continue;
            if (std::abs(other.position.y - close->position.y) > 1.0f) continue;
            // One shown in the other's place (Skip, then Close) is no row.
            if (std::abs(other.position.x - close->position.x) < 1.0f) continue;
            EXPECT_LT(other.position.x, close->position.x)
                << close->FullPath() << " comes before " << other.Name() << " in its row";
        }
    }
}

// Those of the scenes loaded, the persistent one (the overlays) only when asked.
std::vector<engine::Node*> ButtonsOf(engine::World& world, bool persistent) {
    std::vector<engine::Node*> buttons;
    for (engine::Scene* scene : world.LoadedScenes()) {
        if (persistent == (scene == &world.PersistentScene())) Buttons(scene->Root(), buttons);
    }
    return buttons;
}

// Every scene the game registers, and the adverts' and game services'
// screens over them, panels not shown included.
using DialogButtons = FlowTest;

TEST_F(DialogButtons, EveryDialogClosesAlikeWithTheCloseButtonAfterTheAction) {
    BootPastLoading();
    engine::World& world = H().World();
    platform::HouseAdStage::Ensure(world, PlatformLooks::HouseAds());
    platform::GameServicesScreens::Ensure(world, PlatformLooks::GameServices());
    H().StepFrames(1);
    int closes = 0;
    ExpectAlikeClosing(ButtonsOf(world, true), closes);
    OpenEveryScene([&](SceneName) { ExpectAlikeClosing(ButtonsOf(world, false), closes); });
    EXPECT_GT(closes, 0) << "no close button found";
}

}  // namespace
}  // namespace bunstack::flow_test

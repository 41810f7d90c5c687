/*
 * Checks that a Localize component keeps the Label on its node in step with the language table,
 * and that a broadcast finds its receivers through the UiRoot nodes. The fixture loads a
 * three-language table and puts it into the services before a test builds its first scene. A
 * change of language does not touch the text by itself: the label follows when Localize::kMessage
 * is broadcast, or when a hidden node is shown again.
 */
#include "engine/ui/localize.hpp"

#include "engine/localization.hpp"
#include "engine/ui/broadcast.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_world.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Notes who heard what, as "node:message". The receivers of a test share one vector, owned by the
// test, so its order is the order of delivery across nodes and scenes.
class Listener final : public Component, public BroadcastReceiver {
public:
    explicit Listener(std::vector<std::string>& heard) : mHeard(heard) {}
    void OnBroadcast(std::string_view message) override {
        mHeard.push_back(GetNode().Name() + ":" + std::string(message));
    }

private:
    std::vector<std::string>& mHeard;
};

class LocalizeTest : public test::UiWorld {
protected:
    LocalizeTest() {
        table.LoadText(
            "key,English,Korean,Japanese\nTitle_Play,Play,\xED\x94\x8C\xEB\xA0\x88\xEC\x9D\xB4,"
            "\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xA4\n",
            "test table");
        services.localization = &table;
    }
    Localization table;
};

TEST_F(LocalizeTest, ReadsTheKeyWhenShownAndAgainOnOnLocalize) {
    Label* label = nullptr;
    Build([&](Node& root) {
        root.AddComponent<UiRoot>();
        Node& node = root.AddChild("Play");
        label = &node.AddComponent<Label>();
        node.AddComponent<Localize>().SetKey("Title_Play");
    });
    EXPECT_EQ(label->Text(), "Play");

    table.SetLanguage(Language::Japanese);
    // The table already answers in Japanese here, but a message other than Localize::kMessage must
    // leave the label alone.
    BroadcastToUiRoots(*world, "SomethingElse");
    EXPECT_EQ(label->Text(), "Play");
    BroadcastToUiRoots(*world, Localize::kMessage);
    EXPECT_EQ(label->Text(), "\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xA4");
}

TEST_F(LocalizeTest, HiddenLabelsCatchUpWhenShown) {
    Node* node = nullptr;
    Build([&](Node& root) {
        root.AddComponent<UiRoot>();
        node = &root.AddChild("Play");
        node->AddComponent<Label>();
        node->AddComponent<Localize>().SetKey("Title_Play");
    });
    node->SetActive(false);
    table.SetLanguage(Language::Korean);
    BroadcastToUiRoots(*world, Localize::kMessage);
    EXPECT_EQ(node->GetComponent<Label>()->Text(), "Play");
    // No frame runs between this call and the check, so being shown is enough to refresh the text.
    // The broadcast above passed the inactive node by.
    node->SetActive(true);
    EXPECT_EQ(node->GetComponent<Label>()->Text(), "\xED\x94\x8C\xEB\xA0\x88\xEC\x9D\xB4");
}

TEST_F(LocalizeTest, BroadcastReachesEveryActiveReceiverUnderUiRootsOnly) {
    std::vector<std::string> heard;
    Build([&](Node& root) {
        Node& ui = root.AddChild("Ui");
        ui.AddComponent<UiRoot>();
        ui.AddComponent<Listener>(heard);
        ui.AddChild("Child").AddComponent<Listener>(heard);
        // This receiver lies under two UiRoots, its own and the one on "Ui", yet must hear the
        // message once.
        Node& nested = ui.AddChild("Nested");
        nested.AddComponent<UiRoot>();
        nested.AddComponent<Listener>(heard);
        Node& off = ui.AddChild("Off");
        off.AddComponent<Listener>(heard);
        off.SetActive(false);
        root.AddChild("OutsideUi").AddComponent<Listener>(heard);
    });
    Build([&](Node& root) {
        root.AddComponent<UiRoot>();
        root.AddChild("OtherScene").AddComponent<Listener>(heard);
    });
    BroadcastToUiRoots(*world, "Ping");
    // Parents come before children, siblings in the order they were added, and scenes in the order
    // they were loaded.
    EXPECT_EQ(heard, (std::vector<std::string>{"Ui:Ping", "Child:Ping", "Nested:Ping", "OtherScene:Ping"}));
}

}  // namespace
}  // namespace engine

/*
 * Drives pointer and key events through a UI world and compares the notices that reach the
 * handlers, in order, with an expected list. Build makes a tree of touchable sprites whose
 * Recorder components append "node:event" to one shared log, and the tests then press, move and
 * release at chosen points. Tests that tap more than once clear the log in between, so that
 * log.front() is the first notice of the latest tap. The cases settle who receives a press, when a
 * release is also a click and what happens when the target goes away.
 */
#include "engine/input.hpp"

#include "engine/ui/panel.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_world.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Writes down every pointer notice it gets, with its node's name.
class Recorder final : public Component, public PointerHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : mLog(log) {}
    void OnPress(bool down) override { Note(down ? "down" : "up"); }
    void OnClick() override { Note("click"); }
    // Keeps the delta as well, since the log shows only that a drag came and not how far it went.
    void OnDrag(Vec2 delta) override {
        drags.push_back(delta);
        Note("drag");
    }
    void OnHover(bool over) override { Note(over ? "over" : "out"); }

    std::vector<Vec2> drags;

private:
    void Note(const char* what) { mLog.push_back(GetNode().Name() + ":" + what); }
    std::vector<std::string>& mLog;
};

class InputTest : public test::UiWorld {
protected:
    // A touchable 100 x 100 square at (x, y) with a recorder on its node.
    Node& Touchable(Node& parent, const std::string& name, float x, float y, int depth = 0) {
        Node& node = parent.AddChild(name);
        node.position = {x, y, 0};
        auto& sprite = node.AddComponent<Sprite>();
        sprite.width = 100;
        sprite.height = 100;
        sprite.depth = depth;
        // Without this flag a sprite lets presses through to what lies behind it, as the
        // Decoration sprite does in a later test.
        sprite.raycastTarget = true;
        node.AddComponent<Recorder>(log);
        return node;
    }

    std::vector<std::string> log;
};

TEST_F(InputTest, TapPressesReleasesAndClicksTheWidgetUnderThePointer) {
    Build([&](Node& root) {
        Touchable(root, "A", 0, 0);
        Touchable(root, "B", 300, 0);
    });
    Tap({310, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"B:down", "B:up", "B:click"}));
    log.clear();
    Tap({200, 0});  // between the two
    EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, FrontMostWidgetWinsByPanelDepthThenDepthThenTreeOrder) {
    Node* lowPanel = nullptr;
    Build([&](Node& root) {
        Node& high = root.AddChild("High");
        high.AddComponent<Panel>().depth = 2;
        // Depth -5 in the panel of depth 2 must beat depth 9 in the panel of depth 1: panels are
        // compared before the sprites in them.
        Touchable(high, "InHighPanel", 0, 0, -5);
        Node& low = root.AddChild("Low");
        lowPanel = &low;
        low.AddComponent<Panel>().depth = 1;
        Touchable(low, "Deep", 0, 0, 9);
        Touchable(low, "Later", 0, 0, 9);
    });
    Tap({0, 0});
    EXPECT_EQ(log.front(), "InHighPanel:down");

    // Going from 1 to 3 lifts both sprites of this panel over InHighPanel, whose panel stays at 2.
    lowPanel->GetComponent<Panel>()->depth = 3;
    log.clear();
    Tap({0, 0});
    EXPECT_EQ(log.front(), "Later:down");  // same depth: the later one draws on top
}

TEST_F(InputTest, HiddenPanelsInactiveNodesAndDisabledWidgetsTakeNoTaps) {
    Node* front = nullptr;
    Node* panelNode = nullptr;
    Build([&](Node& root) {
        Touchable(root, "Back", 0, 0, 0);
        panelNode = &root.AddChild("Overlay");
        panelNode->AddComponent<Panel>();
        front = &Touchable(*panelNode, "Front", 0, 0, 5);
    });
    // At alpha 0 Front must let the tap through to Back, though it covers Back as soon as the
    // panel shows faintly.
    panelNode->GetComponent<Panel>()->alpha = 0.0f;
    Tap({0, 0});
    EXPECT_EQ(log.front(), "Back:down");

    panelNode->GetComponent<Panel>()->alpha = 0.2f;  // faint but there
    log.clear();
    Tap({0, 0});
    EXPECT_EQ(log.front(), "Front:down");

    front->SetActive(false);
    log.clear();
    Tap({0, 0});
    EXPECT_EQ(log.front(), "Back:down");

    front->SetActive(true);
    // Only the sprite is disabled; the node and its Recorder stay active, so it is the widget and
    // not the handler that decides what can be hit.
    front->GetComponent<Sprite>()->SetEnabled(false);
    log.clear();
    Tap({0, 0});
    EXPECT_EQ(log.front(), "Back:down");
}

TEST_F(InputTest, PressGoesToTheNearestAncestorWithAHandler) {
    Build([&](Node& root) {
        Node& button = root.AddChild("Button");
        button.AddComponent<Recorder>(log);
        Node& icon = button.AddChild("Icon");
        auto& sprite = icon.AddComponent<Sprite>();
        // The sprite sits on the child and the Recorder on the parent, so the press has to climb
        // from Icon to Button to find its handler.
        sprite.width = sprite.height = 50;
        sprite.raycastTarget = true;
    });
    Tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"Button:down", "Button:up", "Button:click"}));
}

TEST_F(InputTest, TouchableWidgetWithoutHandlerSwallowsThePress) {
    Build([&](Node& root) {
        Touchable(root, "Behind", 0, 0, 0);
        // The press must end here: the search for a handler goes up through ancestors, not on to
        // the widget behind at depth 0.
        auto& blocker = root.AddChild("Blocker").AddComponent<Sprite>();
        blocker.width = blocker.height = 720;
        blocker.depth = 10;
        blocker.raycastTarget = true;
        auto& decoration = root.AddChild("Decoration").AddComponent<Sprite>();
        decoration.width = decoration.height = 720;
        decoration.depth = 20;  // in front, but lets presses through
    });
    Tap({0, 0});
    EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, ClippedPanelsTakePressesOnlyInsideTheirClip) {
    Build([&](Node& root) {
        Node& list = root.AddChild("List");
        list.AddComponent<Panel>().clip = Rect{-50, -50, 100, 60};  // top edge at y = 10
        Touchable(list, "Row", 0, 0);
    });
    Tap({0, 30});
    EXPECT_TRUE(log.empty());
    Tap({0, 0});
    EXPECT_EQ(log.front(), "Row:down");
}

TEST_F(InputTest, DragDeltasGoToThePressedTargetAndALongDragIsNoClick) {
    Node* a = nullptr;
    Build([&](Node& root) {
        a = &Touchable(root, "A", 0, 0);
        Touchable(root, "B", 300, 0);
    });
    Press({0, 0});
    Move({5, 2});
    Move({300, 2});  // over B now: still A's drag
    Release({300, 2});
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:drag", "A:drag", "A:up"}));
    // Each delta is measured from the previous event, not from the press: (5, 2) - (0, 0) gives
    // (5, 2), then (300, 2) - (5, 2) gives (295, 0). Releasing at the last point adds no drag.
    EXPECT_EQ(a->GetComponent<Recorder>()->drags, (std::vector<Vec2>{{5, 2}, {295, 0}}));
}

TEST_F(InputTest, ASmallWobbleStillClicks) {
    Build([&](Node& root) { Touchable(root, "A", 0, 0); });
    Press({0, 0});
    // This is 10 units from the press point, the root of 36 + 64, and must still be close enough
    // for a click.
    Move({6, -8});
    Move({1, 1});
    Release({1, 1});
    EXPECT_EQ(log.back(), "A:click");

    log.clear();
    Press({0, 0});
    Move({0, Input::kClickThreshold + 1});  // out and back again still counts as a drag
    Release({0, 0});
    // A click is written after its up, so an up as the last entry means that no click followed.
    EXPECT_EQ(log.back(), "A:up");
}

TEST_F(InputTest, ReleaseAfterTheTargetWentAwayIsDropped) {
    Node* a = nullptr;
    Build([&](Node& root) { a = &Touchable(root, "A", 0, 0); });
    Press({0, 0});
    // Hiding the target between press and release must lose the up and the click, yet the release
    // still has to end the held state.
    a->SetActive(false);
    Release({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"A:down"}));
    EXPECT_FALSE(input.IsPointerDown());
}

TEST_F(InputTest, PointerPositionIsTheEventsWhileHandlersRun) {
    Vec2 seen;
    Build([&](Node& root) { Touchable(root, "A", 0, 0); });
    Press({12, 34});
    // Read after Press has returned: the position and the held state outlast the event that set
    // them.
    seen = input.PointerPosition();
    EXPECT_EQ(seen, (Vec2{12, 34}));
    EXPECT_TRUE(input.IsPointerDown());
}

TEST_F(InputTest, HoverFollowsTheMouseWhileNoButtonIsHeld) {
    Build([&](Node& root) {
        Touchable(root, "A", 0, 0);
        Touchable(root, "B", 300, 0);
    });
    Move({0, 0});
    Move({300, 0});
    // Over neither square, so B gets its out and no over follows. The move before it shows the
    // order in a change of target: A's out comes before B's over.
    Move({600, 600});
    EXPECT_EQ(log, (std::vector<std::string>{"A:over", "A:out", "B:over", "B:out"}));
}

TEST_F(InputTest, BackKeyIsSeenForExactlyTheFrameItIsDispatched) {
    bool seenInUpdate = false;
    class Watcher final : public Component {
    public:
        // Latches into the test's flag, which stays true if one Update saw the key, whatever later
        // frames report.
        explicit Watcher(bool& seen) : mSeen(seen) {}
        void Update(float) override {
            if (GetWorld().GetServices().GetInput().BackKeyReleased()) mSeen = true;
        }
        bool& mSeen;
    };
    Build([&](Node& root) { root.AddChild("W").AddComponent<Watcher>(seenInUpdate); });
    EXPECT_FALSE(input.BackKeyReleased());
    // The key must be visible to Update in the next frame, still read true once that frame is
    // over, and be gone after the one that follows.
    input.PushKey(KeyEvent::Back);
    Frames(1);
    EXPECT_TRUE(seenInUpdate);
    EXPECT_TRUE(input.BackKeyReleased());
    Frames(1);
    EXPECT_FALSE(input.BackKeyReleased());
}

TEST_F(InputTest, ScaledToNothingTakesNoTaps) {
    Node* a = nullptr;
    Build([&](Node& root) { a = &Touchable(root, "A", 0, 0); });
    // The node stays active and its sprite enabled, but no area is left to hit, not even at the
    // node's own position.
    a->scale = {0, 0};
    Tap({0, 0});
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine

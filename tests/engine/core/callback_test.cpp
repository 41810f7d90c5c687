/*
 * Pins down what makes two callbacks equal, how they pass arguments and results, and what happens
 * once their target is gone. A callback made with Of pairs a member, fixed as a template argument,
 * with an object pointer, and both take part in equality. The last test runs through a live world,
 * because a bound component has to be destroyed by the frame loop before the callback can be seen
 * to go quiet.
 */
#include "engine/callback.hpp"

#include "world_fixture.hpp"

namespace engine::test {
namespace {

class Dialog : public Component {
public:
    void OnClick_Close() { ++closes; }
    void OnClick_Ok() { ++oks; }
    bool IsOpen() { return true; }
    void Answer(bool yes) { answers += yes ? 1 : -1; }
    int closes = 0;
    int oks = 0;
    int answers = 0;
};

// Has no Component base, so it shows that binding also works for ordinary objects.
struct Plain {
    void Hit() { ++hits; }
    int hits = 0;
};

using Callbacks = WorldTest;

TEST_F(Callbacks, SameObjectAndMemberCompareEqual) {
    Dialog a;
    Dialog b;
    EXPECT_EQ(Callback::Of<&Dialog::OnClick_Close>(&a), Callback::Of<&Dialog::OnClick_Close>(&a));
    EXPECT_NE(Callback::Of<&Dialog::OnClick_Close>(&a), Callback::Of<&Dialog::OnClick_Close>(&b));
    EXPECT_NE(Callback::Of<&Dialog::OnClick_Close>(&a), Callback::Of<&Dialog::OnClick_Ok>(&a));

    Plain p;
    EXPECT_EQ(Callback::Of<&Plain::Hit>(&p), Callback::Of<&Plain::Hit>(&p));
}

TEST_F(Callbacks, SameObjectSeenThroughItsBaseStillCompareEqual) {
    Dialog d;
    Component* asBase = &d;
    EXPECT_EQ(Callback::Of<&Dialog::OnClick_Close>(&d),
              Callback::Of<&Dialog::OnClick_Close>(static_cast<Dialog*>(asBase)));
}

TEST_F(Callbacks, LambdasEqualOnlyTheirOwnCopies) {
    auto fn = [] {};
    const auto first = Callback::FromFunction(fn);
    const auto second = Callback::FromFunction(fn);
    auto copy = first;
    // The same lambda wrapped twice gives unequal callbacks. Equality follows the wrapped
    // instance, so code that must match a callback later has to keep a copy of it.
    EXPECT_NE(first, second);
    EXPECT_EQ(first, copy);
    copy = second;
    EXPECT_EQ(copy, second);
    EXPECT_NE(first, Callback());
}

TEST_F(Callbacks, InvokesTheMemberWithArgumentsAndResult) {
    Dialog d;
    Callback::Of<&Dialog::OnClick_Close> (&d)();
    ContinueCallback::Of<&Dialog::Answer> (&d)(true);
    EXPECT_TRUE(BoolCallback::Of<&Dialog::IsOpen>(&d)());
    EXPECT_EQ(d.closes, 1);
    EXPECT_EQ(d.answers, 1);
    // An empty callback may be called; with a bool result it yields false.
    EXPECT_FALSE(BoolCallback()());
    EXPECT_FALSE(Callback());
}

TEST_F(Callbacks, CallingAfterTheObjectIsDestroyedDoesNothing) {
    world.Catalog().Register("Main", [](Scene& s) { s.Root().AddChild("Dialog").AddComponent<Dialog>(); });
    world.LoadScene("Main");
    Frames(1);
    auto* dialog = world.FindFirst<Dialog>();
    ASSERT_NE(dialog, nullptr);
    const auto close = Callback::Of<&Dialog::OnClick_Close>(dialog);
    const auto open = BoolCallback::Of<&Dialog::IsOpen>(dialog);
    close();
    EXPECT_EQ(dialog->closes, 1);

    world.Destroy(dialog->GetNode());
    // The node goes away during this frame, so dialog dangles afterwards and the checks below go
    // through the callbacks alone.
    Frames(1);
    close();               // would touch freed memory if it ran
    EXPECT_FALSE(open());  // R{}
}

}  // namespace
}  // namespace engine::test

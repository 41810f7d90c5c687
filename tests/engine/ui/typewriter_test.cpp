/*
 * Checks that a Typewriter reveals the text of the Label on its node as time passes, and reports
 * the end once per run. Make sets ten characters a second, so a step of 0.2 seconds shows two
 * more. Tests read what the backend was asked to draw, not the label's text, which is complete
 * from the start.
 */
#include "engine/ui/typewriter.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/ui_world.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class TypewriterTest : public test::UiWorld {
protected:
    // The zero-length frame in Build draws before any time has passed, so the message starts out
    // invisible.
    Typewriter& Make(const std::string& text) {
        Typewriter* made = nullptr;
        Build([&](Node& root) {
            Node& node = root.AddChild("Message");
            label = &node.AddComponent<Label>();
            label->SetText(text);
            made = &node.AddComponent<Typewriter>();
            made->charactersPerSecond = 10.0f;
            made->onFinished.Add([this] { ++finished; });
        });
        return *made;
    }
    // A change of colour splits a line into several draws; joining them gives the text as seen.
    std::string Drawn() const {
        std::string all;
        for (const auto& t : backend.Texts()) all += t.utf8;
        return all;
    }

    Label* label = nullptr;
    int finished = 0;
};

TEST_F(TypewriterTest, RevealsOneCodepointAtATimeWithStepTime) {
    Make("\xEB\xB2\x84\xEA\xB1\xB0 OK");  // 버거 OK: five characters
    EXPECT_EQ(Drawn(), "");
    Step(0.2f);
    EXPECT_EQ(Drawn(), "\xEB\xB2\x84\xEA\xB1\xB0");
    Step(0.2f);
    EXPECT_EQ(Drawn(), "\xEB\xB2\x84\xEA\xB1\xB0 O");
    EXPECT_EQ(finished, 0);
    // 0.6 seconds would be enough for six characters, one more than there are, so the reveal is
    // over and the callback has run.
    Step(0.2f);
    EXPECT_EQ(Drawn(), "\xEB\xB2\x84\xEA\xB1\xB0 OK");
    EXPECT_EQ(finished, 1);
    Step(1.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(TypewriterTest, MarkupIsNeverRevealedAsText) {
    Make("a[FF0000]bc[-]d");
    // Two characters are "a" and "b": the tag between them takes no time.
    Step(0.2f);
    ASSERT_EQ(backend.Texts().size(), 2u);
    EXPECT_EQ(backend.Texts()[0].utf8, "a");
    EXPECT_EQ(backend.Texts()[1].utf8, "b");
    EXPECT_EQ(backend.Texts()[1].color, Color::Hex(0xFF0000));
}

TEST_F(TypewriterTest, FinishShowsEverythingAndTellsOnce) {
    Typewriter& typewriter = Make("Hello there");
    Step(0.1f);
    typewriter.Finish();
    EXPECT_FALSE(typewriter.IsRevealing());
    EXPECT_EQ(finished, 1);
    // Finish ends the reveal and calls back at once, but the full text is drawn only with the next
    // frame.
    Frames(1);
    EXPECT_EQ(Drawn(), "Hello there");
    typewriter.Finish();
    EXPECT_EQ(finished, 1);
}

TEST_F(TypewriterTest, RestartBeginsAgainWithTheNewText) {
    Typewriter& typewriter = Make("first");
    Step(1.0f);
    ASSERT_EQ(finished, 1);
    label->SetText("second");
    // The first run had ended, so it takes a restart to type the new text from its first letter.
    typewriter.Restart();
    Step(0.3f);
    EXPECT_EQ(Drawn(), "sec");
    EXPECT_TRUE(typewriter.IsRevealing());
}

TEST_F(TypewriterTest, ShowingTheNodeAgainStartsOver) {
    Make("abc");
    Step(1.0f);
    Node* node = world->FindNode("Message");
    node->SetActive(false);
    node->SetActive(true);
    // A frame of zero length draws without revealing anything, which shows that the count went
    // back to none.
    Frames(1, 0.0f);
    EXPECT_EQ(Drawn(), "");
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace engine

/*
 * Plays custom burgers to their end and drives the panels that follow: the end panel, the naming
 * panel and the confirmation after a save. The fixture brings up the showcase over the
 * MakeMyBurger menu, and its helpers finish a burger, open the naming panel, type and submit.
 * Input goes through the harness as taps, keys and text, and results are read from the labels and
 * from the user's list of saved burgers. The order matters: the end panel must be up before the
 * register button is tapped, and the naming panel open before anything is typed.
 */
#include "engine/input.hpp"
#include "engine/ui/input_field.hpp"
#include "results/myburger_end.hpp"
#include "results/replay_end.hpp"
#include "results/showcase/showcase_fixture.hpp"
#include "results/ui_register.hpp"

#include <string>
#include <vector>

namespace bunstack::showcase_test {
namespace {

// A custom burger played to its end, with its end panel up, as the play
// scene leaves it in MakeMyBurger mode.
class CustomEndTest : public ShowcaseTest {
protected:
    // The menu comes first and gets two frames to settle, so that the showcase loads over it as it
    // would in the game.
    void SetUp() override {
        ShowcaseTest::SetUp();
        Flow().LoadMenu(SceneName::MakeMyBurger);
        H().StepFrames(2);
        LoadShowcase();
    }

    // Passes the layer count as the stage too, which is why the tests expect a saved stage equal
    // to the burger's size. The extra 0.1 s carries the playback just past its end.
    void FinishCustomBurger(const Burger& burger, Callback callback = {}) {
        PlayIn(PlayMode::MakeMyBurger, static_cast<int>(burger.size()), burger, std::move(callback));
        H().StepSeconds(PlaybackSeconds(static_cast<int>(burger.size())) + 0.1f);
        ASSERT_TRUE(Shown(kMyburgerEnd));
    }

    void OpenRegister() {
        H().Tap(kRegisterButton);
        ASSERT_TRUE(Shown(kRegister));
    }

    engine::InputField& Field() { return *H().Node(kRegisterInput).GetComponent<engine::InputField>(); }
    engine::Label& FieldLabel() {
        return *H().Node(kRegisterInput).GetComponentInChildren<engine::Label>(true);
    }

    // Pushed text is handled on the next frame, so a frame is stepped before the caller looks at
    // the field.
    void Type(const std::string& text) {
        H().Input().PushText(text);
        H().StepFrames(1);
    }
    void Submit() {
        H().Input().PushKey(engine::KeyEvent::Enter);
        H().StepFrames(1);
    }
};

// A custom burger has no next step to hand back to, so its callback must stay uncalled and the
// panel waits for the player.
TEST_F(CustomEndTest, ShowsItsPanelOnlyAtTheEndNeverCallsBackAndTheBackKeyGoesHome) {
    flow_test::Handlers& handlers = AddHandlers();
    const Burger burger = MakeBurger(4);
    PlayIn(PlayMode::MakeMyBurger, 4, burger, handlers.OfA());
    // Stops 0.2 s short of the end; the 0.3 s below then crosses it by 0.1 s.
    H().StepSeconds(PlaybackSeconds(4) - 0.2f);
    EXPECT_FALSE(Shown(kMyburgerEnd));
    H().StepSeconds(0.3f);
    EXPECT_TRUE(Shown(kMyburgerEnd));
    EXPECT_FALSE(Shown(kReplayEnd));
    EXPECT_FALSE(Shown(kRegister));
    H().StepSeconds(10.0f);
    EXPECT_EQ(handlers.a, 0);
    EXPECT_TRUE(Showcase().IsShown());

    // A press on the background is for replays only.
    H().Press(kBackground);
    H().Release(kBackground);
    EXPECT_TRUE(ShowcaseLoaded());

    // Counted just before the key, so that the one extra click can come from nothing but the back
    // key.
    const int sounds = Clicks();
    H().BackKey();
    EXPECT_EQ(Clicks(), sounds + 1);
    EXPECT_EQ(Flow().NowMenu(), SceneName::Main);
}

TEST_F(CustomEndTest, TheRegisterButtonOpensTheNamingPanelWithTheCaretInTheField) {
    FinishCustomBurger(MakeBurger(5));
    OpenRegister();
    EXPECT_TRUE(Field().IsFocused());
    // An empty field shows its placeholder, which is a different text key from the default title
    // saved when nothing is typed.
    EXPECT_EQ(FieldLabel().Text(), Localized(text_keys::kRegisterPlaceholder));
    // A tap on the field itself (how a phone opens its keyboard) keeps the
    // caret there: the panel's frame must not take the tap.
    H().Tap(kRegisterInput);
    H().StepFrames(2);
    EXPECT_TRUE(Field().IsFocused());
    // The back key closes the naming panel first, then goes home.
    H().BackKey();
    EXPECT_FALSE(Shown(kRegister));
    EXPECT_TRUE(Shown(kMyburgerEnd));
    H().BackKey();
    EXPECT_EQ(Flow().NowMenu(), SceneName::Main);
}

struct TitleCase {
    const char* name;
    std::string typed;
    std::string saved;  // empty: the default title in the current language
};

// Each case runs the whole path from a finished burger to the saved entry, so the limits on a
// title are checked through the real field.
class TitleTest : public CustomEndTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleTest, EnterSavesACopyOfTheBurgerUnderTheTitleAsShown) {
    const TitleCase& c = GetParam();
    const Burger burger = MakeBurger(6);
    FinishCustomBurger(burger);
    OpenRegister();
    if (!c.typed.empty()) Type(c.typed);
    const std::string expected = c.saved.empty() ? Localized(text_keys::kRegisterDefaultTitle) : c.saved;
    // Skipped for an empty title: the field then shows its placeholder, while the default title
    // appears only in the saved entry.
    if (!c.saved.empty()) {
        EXPECT_EQ(FieldLabel().DisplayText(), expected);  // drawn as typed, no markup
    }
    Submit();

    // Asserted rather than expected, because front() on an empty list is undefined.
    ASSERT_EQ(User().replayMyBurger().size(), 1U);
    const ReplayBurger& saved = User().replayMyBurger().front();
    EXPECT_EQ(saved.title, expected);
    EXPECT_EQ(saved.burgerInfo, burger);
    EXPECT_EQ(saved.stage, 6);
    EXPECT_FALSE(saved.isReplayed);
    EXPECT_TRUE(User().new_MyBurger());
    // Saving closes the naming panel and shows the confirmation, with the end panel still up.
    EXPECT_FALSE(Shown(kRegister));
    EXPECT_TRUE(Shown(kRegisterOk));
    EXPECT_TRUE(Shown(kMyburgerEnd));
}

// TooLong types 25 letters and keeps the first 20. Pattern and Markup must come through untouched,
// neither filled in nor coloured. ControlCharacters loses the tab, the 0x01 and the newline; its
// literal is split because \x01c would be read as one escape. In BrokenUtf8 the lead byte C3 has
// no continuation byte after it, so it is dropped and the bracket kept.
INSTANTIATE_TEST_SUITE_P(
    Titles, TitleTest,
    ::testing::Values(TitleCase{"Typed", "Tower of Joy", "Tower of Joy"}, TitleCase{"Empty", "", ""},
                      TitleCase{"TooLong", "abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"},
                      TitleCase{"Pattern", "{0} [ {1} ]", "{0} [ {1} ]"},
                      TitleCase{"Markup", "[FF0000]red", "[FF0000]red"},
                      TitleCase{"Korean", "김치 치즈 버거", "김치 치즈 버거"},
                      TitleCase{"ControlCharacters",
                                "a\tb\x01"
                                "c\n",
                                "abc"},
                      TitleCase{"BrokenUtf8", "ok\xC3(", "ok("}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

// Backspace turns Bigg into Big. The composed syllable is shown but not yet part of the title.
TEST_F(CustomEndTest, BackspaceAndImeTextEditTheTitleAndTheSaveButtonSubmitsToo) {
    FinishCustomBurger(MakeBurger(4));
    OpenRegister();
    Type("Bigg");
    H().Input().PushKey(engine::KeyEvent::Backspace);
    H().StepFrames(1);
    H().Input().PushEditingText("버");
    H().StepFrames(1);
    EXPECT_EQ(FieldLabel().Text(), "Big버");  // the composition shows at the caret
    // The composition is cleared before the finished text arrives; the saved title must hold the
    // syllable once, not twice.
    H().Input().PushEditingText("");
    Type("버거");
    H().Tap(kRegisterSave);
    ASSERT_EQ(User().replayMyBurger().size(), 1U);
    EXPECT_EQ(User().replayMyBurger().front().title, "Big버거");
}

// The saved entry must own its layers: a second, longer burger is played through the same showcase
// and the first save still has its five.
TEST_F(CustomEndTest, TheSavedLayersStayWhateverTheShowcasePlaysNext) {
    const Burger burger = MakeBurger(5);
    FinishCustomBurger(burger);
    OpenRegister();
    Submit();
    PlayIn(PlayMode::MakeMyBurger, 8, MakeBurger(8));
    ASSERT_EQ(User().replayMyBurger().size(), 1U);
    EXPECT_EQ(User().replayMyBurger().front().burgerInfo, burger);
}

// The list is filled to MYBURGER_MAX with titles from Old 0 up. One more save through the panel
// pushes out Old 0, so the size stays the same, Old 1 is at the front and the new burger at the
// back.
TEST_F(CustomEndTest, TheThirtyFirstSaveDropsTheOldest) {
    for (int i = 0; i < MYBURGER_MAX; ++i)
        User().Register_MyBurger(MakeBurger(3), "Old " + std::to_string(i));
    FinishCustomBurger(MakeBurger(7));
    OpenRegister();
    Type("Newest");
    Submit();
    const std::vector<ReplayBurger>& list = User().replayMyBurger();
    ASSERT_EQ(list.size(), static_cast<std::size_t>(MYBURGER_MAX));
    EXPECT_EQ(list.front().title, "Old 1");
    EXPECT_EQ(list.back().title, "Newest");
    EXPECT_EQ(list.back().stage, 7);
}

// The default title follows the language of the moment.
class KoreanCustomEndTest : public CustomEndTest {
protected:
    // Set in the constructor because GoogleTest calls SetUp after it, so the language is in place
    // before the game is brought up.
    KoreanCustomEndTest() { settings.language = engine::Language::Korean; }
};

TEST_F(KoreanCustomEndTest, AnEmptyTitleSavesTheDefaultTitleInTheCurrentLanguage) {
    FinishCustomBurger(MakeBurger(4));
    OpenRegister();
    Submit();
    ASSERT_EQ(User().replayMyBurger().size(), 1U);
    EXPECT_EQ(User().replayMyBurger().front().title, "나만의 버거");
}

}  // namespace
}  // namespace bunstack::showcase_test

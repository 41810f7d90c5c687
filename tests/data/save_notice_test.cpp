// The player hears, in their language, when their progress cannot reach the
// disk and when it does again; the game itself goes on either way.

#include "data/ui_save_notice.hpp"
#include "engine/prefs.hpp"
#include "engine/prefs_memory.hpp"
#include "engine/prefs_retry.hpp"
#include "engine/ui/label.hpp"
#include "flow/flow_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace bunstack::flow_test {
namespace {

using engine::PrefsFault;

class SaveNoticeTest : public FlowTest {
protected:
    UI_SaveNotice& Notice() {
        UI_SaveNotice* notice = H().Find<UI_SaveNotice>(true);
        if (!notice) throw std::runtime_error("no save notice");
        return *notice;
    }
    engine::MemoryPrefsSink& Disk() { return H().Disk(); }
};

TEST_F(SaveNoticeTest, ARefusedWriteIsToldOnceWithItsReasonAndItsEndIsToo) {
    BootPastLoading();
    EXPECT_FALSE(Notice().IsShown());

    Disk().FailWith(PrefsFault{PrefsFault::Cause::DiskFull, "database or disk is full"});
    User().AddCoin(5);
    H().StepFrames(1);
    ASSERT_TRUE(Notice().IsShown());
    EXPECT_EQ(Notice().Text(), "Your progress can't be saved right now.\nThe disk is full.");
    EXPECT_TRUE(Notice().GetNode().GetScene()->IsPersistent()) << "it shows over every screen";

    H().StepSeconds(UI_SaveNotice::FAULT_SECONDS);
    EXPECT_FALSE(Notice().IsShown());
    User().AddCoin(5);  // still refused: the player already knows
    H().StepFrames(1);
    EXPECT_FALSE(Notice().IsShown());
    EXPECT_EQ(User().coin(), 10);

    Disk().FailWith(std::nullopt);
    H().StepSeconds(engine::PrefsRetry::RETRY_SECONDS +
                    0.1f);  // no change needed: the store retries on its own
    ASSERT_TRUE(Notice().IsShown());
    EXPECT_EQ(Notice().Text(), "Your progress is saved again.");
    EXPECT_EQ(Disk().Durable().Keys(), H().Prefs().Keys());
    H().StepSeconds(UI_SaveNotice::RECOVERY_SECONDS);
    EXPECT_FALSE(Notice().IsShown());
}

TEST_F(SaveNoticeTest, TheNoticeSpeaksThePlayersLanguage) {
    settings.language = engine::Language::Korean;
    BootPastLoading();
    Disk().FailWith(PrefsFault{PrefsFault::Cause::ReadOnly, "attempt to write a readonly database"});
    User().AddCoin(1);
    H().StepFrames(1);
    EXPECT_EQ(Notice().Text(), "지금은 진행 상황을 저장할 수 없어요.\n저장 파일에 쓸 수 없어요.");
}

class SaveNoticeLanguages : public SaveNoticeTest, public ::testing::WithParamInterface<engine::Language> {};

// Lines the label's text takes at the notice's width beyond its own line breaks.
int WrappedLines(engine::Label& label) {
    const float width = label.MaxWidth();
    const float wrapped = label.NaturalSize().y;
    label.SetMaxWidth(0.0f);
    const float unwrapped = label.NaturalSize().y;
    label.SetMaxWidth(width);
    return static_cast<int>(std::lround((wrapped - unwrapped) / static_cast<float>(label.FontSize())));
}

// A headline and a reason, each on one line of the notice, never a word left over.
TEST_P(SaveNoticeLanguages, EachReasonFitsItsOwnLine) {
    settings.language = GetParam();
    BootPastLoading();
    using Cause = PrefsFault::Cause;
    for (const Cause cause : {Cause::DiskFull, Cause::ReadOnly, Cause::Busy, Cause::Io, Cause::Other}) {
        Disk().FailWith(PrefsFault{cause, "detail"});
        User().AddCoin(1);
        H().StepFrames(1);
        engine::Label& label = *H().Node("SaveNotice/Box/Text").GetComponent<engine::Label>();
        EXPECT_EQ(WrappedLines(label), 0) << label.Text();
        Disk().FailWith(std::nullopt);
        H().StepSeconds(engine::PrefsRetry::RETRY_SECONDS + 0.1f);
        EXPECT_EQ(WrappedLines(label), 0) << label.Text();
        H().StepSeconds(UI_SaveNotice::FAULT_SECONDS);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveNoticeLanguages,
                         ::testing::Values(engine::Language::English, engine::Language::Korean,
                                           engine::Language::Japanese),
                         [](const ::testing::TestParamInfo<engine::Language>& info) {
                             return std::string(engine::LanguageName(info.param));
                         });

TEST_F(SaveNoticeTest, AFaultFromTheFirstWritesOfTheBootIsToldToo) {
    H();  // the harness, before anything is written
    Disk().FailWith(PrefsFault{PrefsFault::Cause::Io, "disk I/O error"});
    BootPastLoading();  // the first run writes the starter character
    EXPECT_TRUE(H().Prefs().HasPending());
    EXPECT_EQ(Notice().Text(), "Your progress can't be saved right now.\nThe disk reported an error.");
    EXPECT_TRUE(IsLoaded(CatalogNameOf(SceneName::Main))) << "the boot went on to the lobby";
}

}  // namespace
}  // namespace bunstack::flow_test

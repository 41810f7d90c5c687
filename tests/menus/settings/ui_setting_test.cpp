/*
 * Drives the settings panel through taps, drags and the back key, then checks what the player sees
 * against the sound manager, the user data and the stored preferences. SettingTest opens the panel
 * by way of the menu, so a test that wants the bare lobby again has to go back twice.
 * SettingRestartTest adds a second run that starts from values saved by the first. Most checks
 * compare two sides of one fact, such as a slider and its volume, so that neither can change
 * alone.
 */
#include "menus/ui_setting.hpp"

#include "core/version.hpp"
#include "engine/input.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/prefs_memory.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "menus/language_manager.hpp"
#include "menus/lobby/lobby_fixture.hpp"
#include "services/facebook_manager.hpp"
#include "sound/music_source.hpp"
#include "sound/sound_manager.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace bunstack::lobby_test {
namespace {

using engine::Language;

constexpr const char* kSetting = "Lobby/Screen/Setting";
constexpr const char* kMusicSlider = "Lobby/Screen/Setting/Music/Slider";
constexpr const char* kSoundSlider = "Lobby/Screen/Setting/Sound/Slider";
constexpr const char* kSkip = "Lobby/Screen/Setting/SkipButton";

class SettingTest : public LobbyTest {
protected:
    void OpenSetting() { OpenFromMenu("SettingButton", kSetting); }
    UI_Setting& Setting() { return *H().Node(kSetting).GetComponent<UI_Setting>(); }
    SoundManager& Sound() { return *SoundManager::instance(); }
    engine::Slider& SliderAt(const char* path) { return *H().Node(path).GetComponent<engine::Slider>(); }
    std::string LanguagePath(Language language) {
        return std::string(kSetting) + "/Languages/" + std::string(engine::LanguageName(language));
    }
    // A point a fraction t along a slider's bar.
    engine::Vec2 Along(const char* path, float t) {
        // The centre of the bar is t = 0.5, so t = 0 and t = 1 are its ends. On a bar 200 wide, t
        // = 0.25 gives a point 50 left of the centre.
        const engine::Vec2 centre = H().CentreOf(path);
        const float width = H().Node(path).GetComponent<engine::Sprite>()->width;
        return {centre.x + (t - 0.5f) * width, centre.y};
    }
    // Each event gets a frame of its own, so its effect can be checked before the next one is
    // pushed. A drag is a Down, one or more Moves and an Up.
    void Pointer(engine::PointerPhase phase, engine::Vec2 at) {
        H().Input().PushPointer({phase, at});
        H().StepFrames(1);
    }
    const engine::Localization& Table() { return H().World().GetServices().GetLocalization(); }
    // Every shown localised text reads its key in the current language.
    void ExpectEveryShownTextIn(Language language) {
        ASSERT_EQ(Table().GetLanguage(), language);
        int checked = 0;
        // Returning true keeps the walk going, so components without a key or a label are passed
        // over and do not end it.
        H().World().VisitComponents(false, [&](engine::Component& component) {
            auto* localize = dynamic_cast<engine::Localize*>(&component);
            if (!localize || localize->Key().empty()) return true;
            const auto* label = localize->GetNode().GetComponent<engine::Label>();
            if (!label) return true;
            EXPECT_EQ(label->Text(), Table().Get(localize->Key())) << localize->GetNode().FullPath();
            ++checked;
            return true;
        });
        // Guards against a walk that finds next to nothing, which would otherwise pass without
        // comparing any text.
        EXPECT_GT(checked, 10);
    }
};

TEST_F(SettingTest, TheMenuOpensTheSettingsAndTheBackKeyClosesThemWithAClick) {
    OpenSetting();
    // The entry is looked up by method and object together, so the test asks for this panel's own
    // close handler.
    EXPECT_TRUE(Backkey().Contains(Callback::Of<&UI_Setting::OnClick_Close>(&Setting())));
    EXPECT_EQ(Setting()._labelVersion->Text(), Table().Format("Settings_Version", GameVersion()));
    const int clicks = Clicks();
    H().BackKey();
    EXPECT_FALSE(Shown(kSetting));
    EXPECT_TRUE(Shown(kMenu));
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(Backkey().Contains(Callback::Of<&UI_Setting::OnClick_Close>(&Setting())));
}

TEST_F(SettingTest, SlidersSetTheVolumesAtOnceWhileDraggingAndShowTheStoredOnesOnReopening) {
    struct Case {
        const char* slider;
        const char* key;
        // A pointer to the getter lets one loop body read either volume from the same manager.
        float (SoundManager::*volume)() const;
    };
    const std::vector<Case> cases = {
        {kMusicSlider, "BGM_VOLUME", &SoundManager::bgmVolume},
        {kSoundSlider, "EFFECT_VOLUME", &SoundManager::effectVolume},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        OpenSetting();
        EXPECT_FLOAT_EQ(SliderAt(c.slider).Value(), (Sound().*c.volume)());

        // Pressing on the bar is enough to set the volume; no movement is needed.
        Pointer(engine::PointerPhase::Down, Along(c.slider, 0.25f));
        EXPECT_NEAR((Sound().*c.volume)(), 0.25f, 0.01f);
        Pointer(engine::PointerPhase::Move, Along(c.slider, 0.8f));  // still held
        EXPECT_NEAR((Sound().*c.volume)(), 0.8f, 0.01f);
        // Checked before the Up event, so the value must reach the preferences during the drag and
        // not on release.
        EXPECT_FLOAT_EQ(H().Prefs().GetFloat(c.key), (Sound().*c.volume)());
        Pointer(engine::PointerPhase::Up, Along(c.slider, 0.8f));

        H().BackKey();
        // The volumes change while the panel is closed, so sliders that kept their last dragged
        // position would show 0.8. The two values differ, which also catches sliders wired to each
        // other's volume.
        Sound().SetBgmVolume(0.3f);
        Sound().SetEffectVolume(0.6f);
        OpenSetting();
        EXPECT_FLOAT_EQ(SliderAt(kMusicSlider).Value(), 0.3f);
        EXPECT_FLOAT_EQ(SliderAt(kSoundSlider).Value(), 0.6f);
        H().BackKey();
        H().BackKey();  // the menu
    }
}

TEST_F(SettingTest, TheMusicSliderReachesThePlayingTrack) {
    ASSERT_GE(Sound().BgmCount(), 1);
    OpenSetting();
    H().TapAt(Along(kMusicSlider, 0.8f));
    // A track plays at the player's volume times its own factor. With a factor of 0.5, a slider at
    // 0.8 gives a track volume of 0.4.
    EXPECT_NEAR(Sound().Bgm(0).Volume(), 0.8f * Sound().BgmFactor(0), 0.01f);
    // The left end must give exact silence, so zero is compared without the tolerance used for
    // other points.
    H().TapAt(Along(kMusicSlider, 0.0f));
    EXPECT_FLOAT_EQ(Sound().bgmVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Sound().Bgm(0).Volume(), 0.0f);
}

TEST_F(SettingTest, TheFirstSkipTapWritesTheSwitchAndItsBadgeFlagTogether) {
    User().SetBestScore(5);  // the badge shows until the first tap
    OpenSetting();
    // Counting writes shows that both values go out in one. Two separate writes could leave the
    // switch stored without its badge flag if the game stopped between them.
    const std::size_t before = H().Disk().Writes();
    H().Tap(kSkip);
    EXPECT_EQ(H().Disk().Writes(), before + 1);
    EXPECT_EQ(H().Disk().Durable().GetInt("clickedSkip"), 1);
    EXPECT_EQ(H().Disk().Durable().GetInt("mcSkip"), 1);
}

TEST_F(SettingTest, TheSkipSwitchAlternatesAndItsFirstTapClearsTheNewBadges) {
    User().SetBestScore(3);  // the switch is news from a best score of 3
    // The lobby is already up when the score changes, so it is refreshed before its badges are
    // read.
    Lobby()->RefreshView();
    OpenSetting();
    EXPECT_EQ(Setting()._labelSkip->Text(), "SKIP OFF");
    EXPECT_TRUE(Setting()._newSkip->ActiveSelf());
    EXPECT_TRUE(Menu()._newSkip->ActiveSelf());

    // The switch starts at off, so three taps go on, off and on again. The badge checks inside the
    // loop make sure that switching back does not bring the news mark back.
    const std::vector<const char*> labels = {"SKIP ON", "SKIP OFF", "SKIP ON"};
    for (const char* label : labels) {
        const int clicks = Clicks();
        H().Tap(kSkip);
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_EQ(Setting()._labelSkip->Text(), label);
        EXPECT_EQ(User().isMakeCompleteSkip(), std::string(label) == "SKIP ON");
        EXPECT_EQ(H().Prefs().GetInt("mcSkip"), std::string(label) == "SKIP ON" ? 1 : 0);
        EXPECT_FALSE(Setting()._newSkip->ActiveSelf());
        EXPECT_FALSE(Menu()._newSkip->ActiveSelf());
        EXPECT_EQ(H().Prefs().GetInt("clickedSkip"), 1);
    }
    // One back key closes the settings and the next the menu, so the lobby's own badge is read
    // with nothing open above it.
    H().BackKey();
    H().BackKey();
    EXPECT_FALSE(Lobby()->_newMenu->ActiveSelf());
}

TEST_F(SettingTest, BelowABestScoreOfThreeTheSkipSwitchCarriesNoBadgeAndTapsStayUnrecorded) {
    OpenSetting();
    EXPECT_FALSE(Setting()._newSkip->ActiveSelf());
    H().Tap(kSkip);
    EXPECT_EQ(Setting()._labelSkip->Text(), "SKIP ON");
    // The key must be absent, not merely zero: a tap made before the badge is due does not count
    // as having seen it.
    EXPECT_FALSE(H().Prefs().HasKey("clickedSkip"));
}

TEST_F(SettingTest, ALanguageButtonSwitchesEveryShownTextMarksItselfAndIsStored) {
    OpenSetting();
    ExpectEveryShownTextIn(Language::English);
    // The game starts in English, so English comes last; tapped first, it would change nothing and
    // prove little.
    for (Language language : {Language::Japanese, Language::Korean, Language::English}) {
        SCOPED_TRACE(std::string(engine::LanguageName(language)));
        const int clicks = Clicks();
        H().Tap(LanguagePath(language));
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_EQ(H().Prefs().GetString("LanguageSaved"), engine::LanguageName(language));
        ExpectEveryShownTextIn(language);
        // The version line is filled in with Format, so a plain lookup of its key is not enough
        // and it gets a check of its own. It has to be rebuilt after each language change.
        EXPECT_EQ(Setting()._labelVersion->Text(), Table().Format("Settings_Version", GameVersion()));
        // All the buttons are checked after each tap, so the one chosen before must also lose its
        // mark. The selected face differs in colour and is flipped both ways, which amounts to a
        // half turn.
        for (Language other : engine::kLanguages) {
            const engine::Node& node = H().Node(LanguagePath(other));
            const auto& face = *node.GetComponent<engine::Sprite>();
            const bool selected = other == language;
            EXPECT_EQ(node.GetComponent<engine::Button>()->GetColor(engine::Button::State::Normal),
                      selected ? Setting()._selectedColor : kWhite);
            EXPECT_EQ(face.flipX, selected);
            EXPECT_EQ(face.flipY, selected);
        }
    }
}

TEST_F(SettingTest, TheSocialButtonOpensThePageWithoutASound) {
    OpenSetting();
    const int clicks = Clicks();
    H().Tap(std::string(kSetting) + "/SocialButton");
    // An unchanged click count is what silence means here; the other controls in these tests add
    // one per tap.
    EXPECT_EQ(Clicks(), clicks);
    // Asserted before front() is called, which must not be done on an empty list.
    ASSERT_EQ(H().Platform().OpenedLinks().size(), 1U);
    EXPECT_EQ(H().Platform().OpenedLinks().front(), FacebookManager::facebookPageUrl());
}

// The settings a player changed, carried into a new run of the game on the same store.
class SettingRestartTest : public SettingTest {
protected:
    // The order matters: the values are read before StartLobbyGame, because H() then belongs to
    // the new game, and written back before BootPastLoading, so that loading finds them. Only
    // these three keys are carried over, so a test about another setting has to add its key here.
    void Restart() {
        const std::string language = H().Prefs().GetString("LanguageSaved");
        const float music = H().Prefs().GetFloat("BGM_VOLUME");
        const int skip = H().Prefs().GetInt("mcSkip");
        StartLobbyGame();
        H().Prefs().SetString("LanguageSaved", language);
        H().Prefs().SetFloat("BGM_VOLUME", music);
        H().Prefs().SetInt("mcSkip", skip);
        BootPastLoading();
    }
};

TEST_F(SettingRestartTest, TheChosenLanguageAndSettingsSurviveARestart) {
    OpenSetting();
    H().Tap(LanguagePath(Language::Japanese));
    H().TapAt(Along(kMusicSlider, 0.75f));
    H().Tap(kSkip);
    Restart();
    // Checked before the panel opens, so it is the boot that restores the language and not the
    // settings screen.
    EXPECT_EQ(Table().GetLanguage(), Language::Japanese);
    OpenSetting();
    ExpectEveryShownTextIn(Language::Japanese);
    EXPECT_NEAR(SliderAt(kMusicSlider).Value(), 0.75f, 0.01f);
    EXPECT_EQ(Setting()._labelSkip->Text(), "SKIP ON");
    EXPECT_TRUE(H().Node(LanguagePath(Language::Japanese)).GetComponent<engine::Sprite>()->flipX);
}

TEST_F(SettingTest, ADeviceInFrenchStartsTheGameInEnglish) {
    // Starting from Korean makes the result telling: had the table begun in English, the test
    // would pass even if the device language were ignored.
    settings.language = Language::Korean;  // the table's start language, overruled below
    StartLobbyGame();
    // The device language has to be in place before loading, where the choice is made.
    H().Platform().SetSystemLanguage("French");
    BootPastLoading();
    EXPECT_EQ(Table().GetLanguage(), Language::English);
    // The fallback is stored like a choice of the player, not just used for this run.
    EXPECT_EQ(H().Prefs().GetString("LanguageSaved"), "English");
    OpenSetting();
    ExpectEveryShownTextIn(Language::English);
    EXPECT_TRUE(H().Node(LanguagePath(Language::English)).GetComponent<engine::Sprite>()->flipX);
}

}  // namespace
}  // namespace bunstack::lobby_test

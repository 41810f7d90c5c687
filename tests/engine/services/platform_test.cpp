/*
 * Checks the platform layer: the language taken from the environment, the opening of links, the
 * flags and the folder defaults. MakeRecording gives the tests a platform with fixed settings that
 * is asked only to record links, while one test runs a real opener against a script placed first
 * on PATH. LocaleEnvironment and FakeOpener change environment variables of the whole process and
 * put them back in their destructors, so each must stay alive while the platform calls under test
 * run.
 */
#include "engine/platform.hpp"

#include "engine/services/log_capture.hpp"
#include "engine/services/temp_dir.hpp"
#include "engine/xdg_link_opener.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

engine::Platform MakeRecording() {
    engine::PlatformSettings settings;
    settings.assetsDir = "/game/assets";
    settings.dataDir = "/home/player/.local/share/bunstack";
    settings.recordLinksOnly = true;
    return engine::Platform(std::move(settings));
}

// Only the language code before the country, codeset or modifier counts, in upper or lower case
// and with an underscore or a hyphen after it: "PT_br" gives Portuguese and "zh-Hant" gives
// Chinese. C, POSIX, an empty name and a code it does not know give "Unknown", not an error.
TEST(Platform, LocaleNamesMapToEnglishLanguageNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR.UTF-8", "Korean"}, {"ja_JP.eucJP", "Japanese"},
        {"en_GB", "English"},      {"fr_FR@euro", "French"},
        {"de", "German"},          {"zh-Hant", "Chinese"},
        {"PT_br", "Portuguese"},   {"C", "Unknown"},
        {"POSIX", "Unknown"},      {"", "Unknown"},
        {"xx_YY", "Unknown"},
    };
    for (const auto& [locale, name] : cases)
        EXPECT_EQ(engine::Platform::LanguageFromLocale(locale), name) << locale;
}

// Saves and restores the locale variables a test changes.
class LocaleEnvironment {
public:
    // Clears all four variables, so the locale of the machine running the test cannot decide the
    // result.
    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The text is copied because getenv's pointer may not survive a later change to the
            // environment. nullopt marks a variable that was not set, which the destructor must
            // unset again instead of setting it to an empty text.
            mSaved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : mSaved) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> mSaved;
};

TEST(Platform, SystemLanguageFollowsTheEnvironmentUnlessOverridden) {
    LocaleEnvironment environment;
    engine::Platform platform = MakeRecording();
    EXPECT_EQ(platform.SystemLanguage(), "Unknown");

    // The platform was built before this, so the environment is read at each call. Each variable
    // set here beats the ones before it: LC_ALL over LANG, then LANGUAGE over LC_ALL. LANGUAGE may
    // hold a list, and from "fr:en" the first entry is taken.
    setenv("LANG", "ja_JP.UTF-8", 1);
    EXPECT_EQ(platform.SystemLanguage(), "Japanese");
    setenv("LC_ALL", "ko_KR.UTF-8", 1);
    EXPECT_EQ(platform.SystemLanguage(), "Korean");
    setenv("LANGUAGE", "fr:en", 1);
    EXPECT_EQ(platform.SystemLanguage(), "French");

    platform.SetSystemLanguage("English");
    EXPECT_EQ(platform.SystemLanguage(), "English");
    // nullopt lifts the override, and the environment, still "fr:en", counts again.
    platform.SetSystemLanguage(std::nullopt);
    EXPECT_EQ(platform.SystemLanguage(), "French");
}

TEST(Platform, OpensOnlyWebLinksAndRecordsThem) {
    bunstack_test::LogCapture log;
    engine::Platform platform = MakeRecording();
    EXPECT_TRUE(platform.OpenLink("https://example.com/bunstack?ref=rate&x=1"));
    EXPECT_TRUE(platform.OpenLink("HTTP://example.com"));
    // Refused are other schemes, a link with nothing after the scheme, a space or line break
    // inside, no scheme at all, and a leading hyphen, which a command could take for an option.
    // Each of the 8 logs one line.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https://a.com/ b",
                            "https://a.com/\n--help", "ftp://example.com", "example.com", "-https://a.com"}) {
        EXPECT_FALSE(platform.OpenLink(url)) << url;
    }
    EXPECT_EQ(platform.OpenedLinks(),
              (std::vector<std::string>{"https://example.com/bunstack?ref=rate&x=1", "HTTP://example.com"}));
    EXPECT_EQ(log.CountContaining("refusing"), 8u);
}

// Puts a stand-in xdg-open first on PATH that writes its arguments to a file.
class FakeOpener {
public:
    // The script writes the number of its arguments and then each argument on a line of its own,
    // so a link that was split into several would show.
    FakeOpener() {
        const char* path = std::getenv("PATH");
        mSavedPath = path ? path : "";
        const std::filesystem::path script = mDir / "xdg-open";
        bunstack_test::WriteBytes(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$FAKE_OPENER_OUT\"\n");
        // Without the execute permission the search along PATH would pass the script over.
        chmod(script.c_str(), 0755);
        setenv("PATH", (mDir.Path().string() + ":" + mSavedPath).c_str(), 1);
        setenv("FAKE_OPENER_OUT", Output().c_str(), 1);
    }
    // The body runs before mDir is destroyed, so PATH no longer names the folder when that
    // happens.
    ~FakeOpener() {
        setenv("PATH", mSavedPath.c_str(), 1);
        unsetenv("FAKE_OPENER_OUT");
    }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    std::filesystem::path Output() const { return mDir / "args.txt"; }

private:
    bunstack_test::TempDir mDir;
    std::string mSavedPath;
};

TEST(Platform, ALinkReachesTheOpenerAsOneArgumentWithoutAShell) {
    FakeOpener opener;
    engine::PlatformSettings settings;
    settings.linkOpener = std::make_shared<engine::XdgLinkOpener>();
    engine::Platform platform(settings);
    // A shell would act on these characters and make a file named pwned in the working directory,
    // which the last check looks for.
    const std::string url = "https://example.com/a?b=1&c=$(touch${IFS}pwned);`id`|x>y";
    ASSERT_TRUE(platform.OpenLink(url));
    // The opener is a process of its own; its output can be read only after it has ended.
    platform.WaitForLinkOpeners();
    EXPECT_EQ(bunstack_test::ReadBytes(opener.Output()), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(Platform, KeepsTheFlagsTheLoopReads) {
    engine::Platform platform = MakeRecording();
    EXPECT_TRUE(platform.IsReachable());
    platform.SetReachable(false);
    EXPECT_FALSE(platform.IsReachable());

    EXPECT_FALSE(platform.QuitRequested());
    // Quit only raises a flag for the loop to read; it does not end the process.
    platform.Quit();
    EXPECT_TRUE(platform.QuitRequested());

    EXPECT_FALSE(platform.KeepAwake());
    platform.SetKeepAwake(true);
    EXPECT_TRUE(platform.KeepAwake());
    EXPECT_FALSE(platform.IsDevelopmentBuild());
}

TEST(Platform, StreamingFolderDefaultsToTheAssetsStreamingFolder) {
    engine::Platform platform = MakeRecording();
    EXPECT_EQ(platform.AssetsDir(), "/game/assets");
    EXPECT_EQ(platform.StreamingAssetsDir(), "/game/assets/streaming");
    EXPECT_EQ(platform.DataDir(), "/home/player/.local/share/bunstack");

    engine::PlatformSettings settings;
    settings.assetsDir = "/a";
    // A streaming folder given in the settings is taken as it is, not placed under the assets
    // folder.
    settings.streamingAssetsDir = "/b";
    settings.developmentBuild = true;
    engine::Platform custom(settings);
    EXPECT_EQ(custom.StreamingAssetsDir(), "/b");
    EXPECT_TRUE(custom.IsDevelopmentBuild());
}

}  // namespace

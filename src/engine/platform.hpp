#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LinkOpener;

struct PlatformSettings {
    std::filesystem::path assetsDir;
    std::filesystem::path streamingAssetsDir;  // empty: assetsDir / "streaming"
    std::filesystem::path dataDir;
    bool developmentBuild = false;
    // Shows the links the game opens (the desktop's browser, a new tab of the
    // page); none: links are only recorded.
    std::shared_ptr<LinkOpener> linkOpener;
    // Links are only recorded, never handed to the opener (tests, headless runs).
    bool recordLinksOnly = false;
    // Reported instead of the language read from the environment.
    std::optional<std::string> systemLanguage;
};

// What the game asks of the device: language, network, links, quitting and
// the folders it reads and writes.
class Platform {
public:
    explicit Platform(PlatformSettings settings);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // An English language name ("English", "Korean", "French", ...), from the
    // override or else from LANGUAGE / LC_ALL / LC_MESSAGES / LANG;
    // "Unknown" when none names a language.
    std::string SystemLanguage() const;
    void SetSystemLanguage(std::optional<std::string> language) {
        mSettings.systemLanguage = std::move(language);
    }
    // "ko_KR.UTF-8" -> "Korean"; "C", "POSIX" and unknown codes -> "Unknown".
    static std::string LanguageFromLocale(std::string_view locale);

    bool IsReachable() const { return mReachable; }
    void SetReachable(bool reachable) { mReachable = reachable; }

    // Hands an http or https link to the link opener. Other links, or links
    // with spaces or control characters, are refused: returns false. Every
    // accepted link is recorded.
    bool OpenLink(std::string_view url);
    const std::vector<std::string>& OpenedLinks() const { return mOpenedLinks; }
    // Blocks until every opener started so far has finished.
    void WaitForLinkOpeners();
    static bool IsOpenableLink(std::string_view url);

    void Quit() { mQuitRequested = true; }
    bool QuitRequested() const { return mQuitRequested; }

    // The screen stays on while set; the window backend reads it.
    void SetKeepAwake(bool keepAwake) { mKeepAwake = keepAwake; }
    bool KeepAwake() const { return mKeepAwake; }

    bool IsDevelopmentBuild() const { return mSettings.developmentBuild; }
    const std::filesystem::path& AssetsDir() const { return mSettings.assetsDir; }
    const std::filesystem::path& StreamingAssetsDir() const { return mSettings.streamingAssetsDir; }
    const std::filesystem::path& DataDir() const { return mSettings.dataDir; }

private:
    PlatformSettings mSettings;
    std::vector<std::string> mOpenedLinks;
    bool mReachable = true;
    bool mQuitRequested = false;
    bool mKeepAwake = false;
};

}  // namespace engine

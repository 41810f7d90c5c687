/*
 * Answers what the game asks of the device from its settings, the environment and an optional link
 * opener. A language is the override if one is set; otherwise locale variables are cut down to a
 * language code and looked up in one table. A link is checked first, then recorded, and only then
 * handed to the opener, so the record also holds links whose opening failed.
 */
#include "engine/platform.hpp"

#include "engine/link_opener.hpp"
#include "engine/log.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

struct LanguageCode {
    std::string_view code;
    std::string_view name;
};

// ISO 639-1 codes of the languages a device may report, with the names the
// game compares against.
constexpr std::array<LanguageCode, 46> kLanguages = {{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},
    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
}};

std::optional<std::string_view> NameOf(std::string_view code) {
    for (const LanguageCode& entry : kLanguages) {
        if (entry.code == code) return entry.name;
    }
    return std::nullopt;
}

// An unset variable and one set to nothing both come back empty, so callers need one test. The
// view points into the environment's own storage and must not outlive a change to that variable.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i]) return false;
    }
    return true;
}

}  // namespace

Platform::Platform(PlatformSettings settings) : mSettings(std::move(settings)) {
    if (mSettings.streamingAssetsDir.empty())
        mSettings.streamingAssetsDir = mSettings.assetsDir / "streaming";
}

Platform::~Platform() = default;

std::string Platform::LanguageFromLocale(std::string_view locale) {
    // "ll_CC.charset@modifier": only the language part matters.
    const std::size_t end = locale.find_first_of("_.@-");
    // Without a separator `end` is npos and the whole text is taken: "C" becomes "c", which the
    // table lacks, so the result is "Unknown".
    std::string code(locale.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    const auto name = NameOf(code);
    return name ? std::string(*name) : std::string("Unknown");
}

std::string Platform::SystemLanguage() const {
    if (mSettings.systemLanguage) return *mSettings.systemLanguage;
    // LANGUAGE is a colon-separated preference list; its first entry counts.
    const std::string_view language = Env("LANGUAGE");
    if (!language.empty()) {
        // An unknown first entry does not end the search; the variables below still get their
        // turn.
        std::string name = LanguageFromLocale(language.substr(0, language.find(':')));
        if (name != "Unknown") return name;
    }
    // The first variable that is not empty decides, even when it names no language: LC_ALL=C gives
    // "Unknown" although LANG may be fr_FR.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view value = Env(variable);
        if (!value.empty()) return LanguageFromLocale(value);
    }
    return "Unknown";
}

bool Platform::IsOpenableLink(std::string_view url) {
    const bool web = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
    if (!web) return false;
    const std::size_t schemeEnd = url.find("://") + 3;
    if (schemeEnd >= url.size()) return false;  // no host
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, the bytes of non-ASCII UTF-8 are negative and would count as
        // control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

bool Platform::OpenLink(std::string_view url) {
    if (!IsOpenableLink(url)) {
        LogWarning("refusing to open link '{}': only http and https links are opened", url);
        return false;
    }
    mOpenedLinks.emplace_back(url);
    // With nothing to show the link, recording it already counts as success.
    if (mSettings.recordLinksOnly || !mSettings.linkOpener) return true;
    return mSettings.linkOpener->Open(url);
}

void Platform::WaitForLinkOpeners() {
    if (mSettings.linkOpener) mSettings.linkOpener->WaitForOpeners();
}

}  // namespace engine

/*
 * Moves a store file and its journal companions to one shared, time-stamped name. The name is
 * settled before the first rename, and the main file moves before its companions. A failed rename
 * throws at once and leaves the earlier renames in place.
 */
#include "engine/prefs_damaged_file.hpp"

#include <array>
#include <ctime>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {

namespace {

// SQLite finds a database's journal files by these suffixes on its name, so they must move along
// with it under the matching new name.
constexpr std::array<const char*, 2> kCompanions = {"-wal", "-shm"};

std::string UtcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
    return text.data();
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path out = file;
    out += std::string(suffix);
    return out;
}

// A companion left without its main file also makes a name taken, because a POSIX rename would
// silently replace it.
bool AnyExists(const std::filesystem::path& target) {
    std::error_code ec;
    if (std::filesystem::exists(target, ec)) return true;
    for (const char* companion : kCompanions) {
        if (std::filesystem::exists(WithSuffix(target, companion), ec)) return true;
    }
    return false;
}

void RenameOrThrow(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) {
        throw std::runtime_error("cannot move damaged preference file " + from.string() + " to " +
                                 to.string() + ": " + ec.message());
    }
}

}  // namespace

std::filesystem::path MoveDamagedFileAside(const std::filesystem::path& file,
                                           std::chrono::system_clock::time_point now) {
    const std::string base = ".damaged-" + UtcStamp(now);
    std::filesystem::path target = WithSuffix(file, base);
    // Two damaged files within one second: number the later ones.
    for (int n = 2; AnyExists(target); ++n) target = WithSuffix(file, base + "-" + std::to_string(n));

    std::error_code ec;
    // A missing main file is no error: leftover companions still move, and the returned path then
    // names a file that does not exist.
    if (std::filesystem::exists(file, ec)) RenameOrThrow(file, target);
    for (const char* companion : kCompanions) {
        const std::filesystem::path from = WithSuffix(file, companion);
        if (std::filesystem::exists(from, ec)) RenameOrThrow(from, WithSuffix(target, companion));
    }
    return target;
}

}  // namespace engine

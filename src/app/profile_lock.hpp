#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace bunstack {

// One copy of the game per data folder. Two copies on one profile would each
// write from their own idea of it, and the last writer would undo the other's
// coins. The lock is an exclusive flock on <folder>/bunstack.lock, held while
// this object lives and dropped by the system when the process ends however
// it ends; the file names the holder's pid so a second copy can say who it is.
class ProfileLock {
public:
    static constexpr std::string_view FILE_NAME = "bunstack.lock";

    // The lock, or the one line that says why it cannot be had.
    static std::variant<ProfileLock, std::string> Acquire(const std::filesystem::path& dataDir);

    ProfileLock(ProfileLock&& other) noexcept;
    ProfileLock& operator=(ProfileLock&&) = delete;
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;
    ~ProfileLock();

private:
    explicit ProfileLock(int fd) : mFd(fd) {}

    int mFd = -1;
};

}  // namespace bunstack

/*
 * Takes an exclusive flock on a file in the data folder, without waiting, and writes this
 * process's pid into it. A copy that finds the lock taken reads that pid for its message. The lock
 * belongs to the open descriptor, so the ProfileLock owns that descriptor until it is destroyed or
 * moved from.
 */
#include "app/profile_lock.hpp"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace bunstack {

namespace {

// The holder writes its pid right after it takes the lock; give it a moment.
std::string HolderPid(int fd) {
    // Ten tries, 10 ms apart, so about a tenth of a second at worst before giving up.
    for (int attempt = 0; attempt < 10; ++attempt) {
        char text[32] = {};
        const ssize_t read = pread(fd, text, sizeof text - 1, 0);
        std::string pid(text, read > 0 ? static_cast<std::size_t>(read) : 0);
        while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
        // Text with anything but digits counts as not written yet.
        if (!pid.empty() && pid.find_first_not_of("0123456789") == std::string::npos) return pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

}  // namespace

std::variant<ProfileLock, std::string> ProfileLock::Acquire(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / FILE_NAME;
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, and the lock
    // with it.
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fmt::format("bunstack: cannot lock the data folder {}: {}", dataDir.string(),
                           std::strerror(errno));
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept at once, because later calls may overwrite errno.
        const int error = errno;
        std::string line;
        if (error == EWOULDBLOCK) {
            const std::string pid = HolderPid(fd);
            line = fmt::format(
                "bunstack: the data folder {} is in use by another copy of Bunstack ({}); close that copy "
                "first",
                dataDir.string(), pid.empty() ? std::string("its pid is not known") : "pid " + pid);
        } else {
            line = fmt::format("bunstack: cannot lock the data folder {}: {}", dataDir.string(),
                               std::strerror(error));
        }
        close(fd);
        return line;
    }
    // Only the pid is lost if this write fails (a full disk): the lock holds.
    const std::string pid = std::to_string(getpid()) + "\n";
    // Emptied first, since a shorter pid would leave old digits behind: 99 written over 123456
    // would read as 99, a newline, then 456.
    if (ftruncate(fd, 0) == 0) (void)!pwrite(fd, pid.data(), pid.size(), 0);
    return ProfileLock(fd);
}

ProfileLock::ProfileLock(ProfileLock&& other) noexcept : mFd(other.mFd) {
    // Marks the source as empty, so its destructor does not release the lock.
    other.mFd = -1;
}

ProfileLock::~ProfileLock() {
    if (mFd < 0) return;
    flock(mFd, LOCK_UN);
    close(mFd);
}

}  // namespace bunstack

/*
 * Starts one xdg-open process per link and keeps its pid in mChildren until waitpid has collected
 * it, so finished openers don't linger as zombies. Open and the destructor collect without
 * blocking; WaitForOpeners blocks until the rest have ended.
 */
#include "engine/xdg_link_opener.hpp"

#include "engine/log.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace engine {

XdgLinkOpener::~XdgLinkOpener() {
    ReapFinished();
}

bool XdgLinkOpener::Open(std::string_view url) {
    ReapFinished();
    // No shell: the link reaches xdg-open as one argv element, whatever it holds.
    std::string program = "xdg-open";
    std::string argument(url);
    std::array<char*, 3> argv = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, hence strerror(rc) instead of errno.
    const int rc = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        LogWarning("cannot open link '{}': starting xdg-open failed: {}", url, std::strerror(rc));
        return false;
    }
    mChildren.push_back(child);
    return true;
}

void XdgLinkOpener::WaitForOpeners() {
    for (pid_t child : mChildren) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    mChildren.clear();
}

void XdgLinkOpener::ReapFinished() {
    std::erase_if(mChildren, [](pid_t child) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        // With WNOHANG, 0 means still running, so that pid stays listed; ECHILD means there is
        // nothing left to wait for.
        return done == child || (done < 0 && errno == ECHILD);
    });
}

}  // namespace engine

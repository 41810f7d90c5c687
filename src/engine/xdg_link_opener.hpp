#pragma once

#include "engine/link_opener.hpp"

#include <sys/types.h>
#include <vector>

namespace engine {

// The desktop's way: xdg-open started directly (no shell) with the link as its
// one argument. Finished openers are reaped as new ones start and at the end.
class XdgLinkOpener final : public LinkOpener {
public:
    XdgLinkOpener() = default;
    ~XdgLinkOpener() override;
    XdgLinkOpener(const XdgLinkOpener&) = delete;
    XdgLinkOpener& operator=(const XdgLinkOpener&) = delete;

    bool Open(std::string_view url) override;
    void WaitForOpeners() override;

private:
    void ReapFinished();

    std::vector<pid_t> mChildren;
};

}  // namespace engine

#pragma once

#include <string_view>

namespace engine {

// Hands a link the platform has already checked to whatever shows it: the
// desktop's browser, or a new tab of the browser the game runs in.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False (and logged) when the link could not be handed on.
    virtual bool Open(std::string_view url) = 0;
    // Blocks until every opener started so far has finished; for tests.
    virtual void WaitForOpeners() {}
};

}  // namespace engine

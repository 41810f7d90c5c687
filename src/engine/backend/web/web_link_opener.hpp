#pragma once

#include "engine/link_opener.hpp"

namespace engine {

// Opens links in a new tab of the browser the game runs in, cut off from the
// game's page. A new tab the browser blocks is logged.
class WebLinkOpener final : public LinkOpener {
public:
    bool Open(std::string_view url) override;
};

}  // namespace engine

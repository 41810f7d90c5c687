#pragma once

#include "engine/web_storage.hpp"

namespace engine {

// The browser's local storage of the page's origin (web_storage.js). A page
// that may not use it reads nothing, and its writes fail as a read-only disk
// does; a full one fails as a full disk.
class WebLocalStorage final : public WebStorage {
public:
    std::optional<std::vector<std::string>> Keys() const override;
    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;
};

}  // namespace engine

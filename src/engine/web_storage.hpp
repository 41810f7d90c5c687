#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A device's own store of text under text keys, shared by everything of the
// page's origin: the browser's local storage. Each Set or Remove is whole or
// not at all; nothing ties two of them together.
class WebStorage {
public:
    virtual ~WebStorage() = default;

    // Every key held; nullopt when the storage cannot be read at all (the
    // browser refuses it to this page).
    virtual std::optional<std::vector<std::string>> Keys() const = 0;
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    // Throw PrefsWriteError (engine/prefs_sink.hpp) saying why, when refused:
    // the storage is full, or the browser does not let the page write.
    virtual void Set(std::string_view key, std::string_view value) = 0;
    virtual void Remove(std::string_view key) = 0;
};

}  // namespace engine

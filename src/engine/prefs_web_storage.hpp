#pragma once

#include "engine/prefs_sink.hpp"
#include "engine/prefs_store.hpp"
#include "engine/prefs_values.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class WebStorage;

// Preferences kept in a web storage, one item per key, "<name>/<key>": "i42",
// "f0.35" or "s<text>" ("x<hex>" for text that is not UTF-8), so they can be
// read in the browser's own tools (a key that is not UTF-8 or holds NUL goes
// as "<name>#<hex>"). Several stores share a storage under
// different names; items of other names are never touched.
//
// A write of several changes is made whole with a journal: the changes go
// first as one item ("<name>~journal"), then each to its own item, then the
// journal goes. A write cut short (a full storage, a closed tab) leaves the
// journal, which the next write supersedes and the next load finishes, so a
// write reaches the storage all or nothing.
//
// An item that does not hold a value (hand-edited, from another version) is
// copied as it is to "<name>~set-aside/<key>" before any write may replace
// it, logged, and reads as missing.
class WebStoragePrefsSink final : public PrefsSink {
public:
    WebStoragePrefsSink(std::shared_ptr<WebStorage> storage, std::string name);

    // The values found at creation (once).
    PrefsValues TakeLoaded() { return std::move(mLoaded); }
    void Write(const PrefsChanges& changes) override;

    // The item names of a key and of the journal, for tests and tools.
    std::string ItemOf(std::string_view key) const;
    std::string JournalItem() const { return mName + "~journal"; }
    std::string SetAsideItem(std::string_view key) const;

private:
    struct SetAside {
        std::string item;
        std::string raw;
    };

    void Load();
    void Apply(const PrefsChanges& changes);
    void CopyAside();
    std::vector<std::string> OwnItems() const;

    std::shared_ptr<WebStorage> mStorage;
    std::string mName;
    PrefsValues mLoaded;
    PrefsChanges mCarried;            // a journal found at load and not yet finished
    std::vector<SetAside> mUncopied;  // undecodable items not yet copied aside
};

// The store over WebStoragePrefsSink.
class WebStoragePrefs final : public PrefsStore {
public:
    WebStoragePrefs(std::shared_ptr<WebStorage> storage, std::string name);
};

}  // namespace engine

/*
 * Keeps text keys and values in the browser's storage through the page's script. Reads take back a
 * heap block that TakePageText turns into a string, where no block means nullopt. Writes return a
 * code that Check turns into an exception.
 */
#include "engine/backend/web/web_local_storage.hpp"

#include "engine/backend/web/web_text.hpp"
#include "engine/prefs_sink.hpp"

extern "C" {
std::uint8_t* bunstack_storage_keys();
std::uint8_t* bunstack_storage_get(const char* key, std::size_t keyLength);
int bunstack_storage_set(const char* key, std::size_t keyLength, const char* value, std::size_t valueLength);
int bunstack_storage_remove(const char* key, std::size_t keyLength);
std::uint8_t* bunstack_storage_error();
}

namespace engine {

namespace {

// What web_storage.js says of a write.
void Check(int result) {
    // The reason is fetched only after a failure, before the code picks the cause.
    if (result == 0) return;
    const std::string why = TakePageText(bunstack_storage_error()).value_or("");
    switch (result) {
        case 1:
            throw PrefsWriteError({PrefsFault::Cause::DiskFull, "the browser's storage is full: " + why});
        case 2:
            throw PrefsWriteError({PrefsFault::Cause::ReadOnly, "the browser refuses its storage: " + why});
        default:
            throw PrefsWriteError({PrefsFault::Cause::Other, "the browser's storage failed: " + why});
    }
}

}  // namespace

std::optional<std::vector<std::string>> WebLocalStorage::Keys() const {
    const std::optional<std::string> joined = TakePageText(bunstack_storage_keys());
    if (!joined) return std::nullopt;
    std::vector<std::string> keys;
    // Without this return the loop below would turn an empty text into one empty key.
    if (joined->empty()) return keys;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = joined->find('\0', start);
        // The names are split at null characters: "a\0bc" gives "a" and "bc". For the last one end
        // is npos, so substr stops at the end of the text, and the break must come before end + 1
        // would wrap to 0.
        keys.push_back(joined->substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return keys;
}

std::optional<std::string> WebLocalStorage::Get(std::string_view key) const {
    return TakePageText(bunstack_storage_get(key.data(), key.size()));
}

void WebLocalStorage::Set(std::string_view key, std::string_view value) {
    Check(bunstack_storage_set(key.data(), key.size(), value.data(), value.size()));
}

void WebLocalStorage::Remove(std::string_view key) {
    Check(bunstack_storage_remove(key.data(), key.size()));
}

}  // namespace engine

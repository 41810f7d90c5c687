/*
 * Copies a length-prefixed block from the page into a string and frees it.
 */
#include "engine/backend/web/web_text.hpp"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine {

std::optional<std::string> TakePageText(std::uint8_t* block) {
    if (!block) return std::nullopt;
    // Frees the block even when building the string throws.
    const std::unique_ptr<std::uint8_t, decltype(&std::free)> owned(block, &std::free);
    std::uint32_t length = 0;
    // Copied bytewise, so the block needs no particular alignment.
    std::memcpy(&length, block, sizeof length);
    return std::string(reinterpret_cast<const char*>(block + sizeof length), length);
}

}  // namespace engine

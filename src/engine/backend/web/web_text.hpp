#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Takes a text the page handed over (web_text.js: its byte length, then its
// UTF-8 bytes, in memory the game frees): nullopt for none.
std::optional<std::string> TakePageText(std::uint8_t* block);

}  // namespace engine

/*
 * Passes texts and times between the game and the page's script. Texts from the page come as heap
 * blocks that TakePageText copies and frees; texts to the page go as pointer and byte length,
 * since a string_view need not end in a null.
 */
#include "engine/backend/web/web_page.hpp"

#include "engine/backend/web/web_text.hpp"

#include <cstddef>
#include <cstdint>

extern "C" {
std::uint8_t* bunstack_page_query();
std::uint8_t* bunstack_page_language();
void bunstack_page_report(const char* json, std::size_t length);
void bunstack_page_first_frame(double milliseconds);
void bunstack_page_lobby_shown(double milliseconds);
void bunstack_page_stopped(int status, const char* line, std::size_t length);
}

namespace engine {

// When the page hands over no block, the query reads as empty.
std::string PageQuery() {
    return TakePageText(bunstack_page_query()).value_or("");
}

std::string PageLanguage() {
    return TakePageText(bunstack_page_language()).value_or("");
}

void SendReportToPage(std::string_view json) {
    bunstack_page_report(json.data(), json.size());
}

void TellPageFirstFrame(double milliseconds) {
    bunstack_page_first_frame(milliseconds);
}

void TellPageLobbyShown(double milliseconds) {
    bunstack_page_lobby_shown(milliseconds);
}

void TellPageStopped(int status, std::string_view line) {
    bunstack_page_stopped(status, line.data(), line.size());
}

}  // namespace engine

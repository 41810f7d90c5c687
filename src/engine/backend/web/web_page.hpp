#pragma once

#include <string>
#include <string_view>

namespace engine {

// What the game tells the page around it, and asks of it (web_page.js).

// The query of the page's address ("?seed=42&lang=Korean"), as typed.
std::string PageQuery();
// The browser's first language, as a tag ("ko-KR"); empty when it names none.
std::string PageLanguage();
// The run's report (JSON): printed to the console as one line starting
// "bunstack-report " and set on window.bunstackReport.
void SendReportToPage(std::string_view json);
// Milliseconds from the page's start to the game's first drawn frame (the
// loading screen), set on window.bunstackFirstFrameMs.
void TellPageFirstFrame(double milliseconds);
// Milliseconds from the page's start to the first frame of the lobby, set
// on window.bunstackFirstLobbyMs.
void TellPageLobbyShown(double milliseconds);
// The run is over: status 0 when it ended as asked (the player quit, or its
// games were played), else `line` says why, in the console and on the page.
void TellPageStopped(int status, std::string_view line);

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

namespace bunstack {

// When the game over screen asks the player to rate the game, and the store
// page link. Stateless: everything is read from the preference store and the
// deployment each time, through the running world.
class RateManager {
public:
    static constexpr std::string_view crypto_appStoreUrl = "/links/app_store";

    static bool isRated();
    static void SetIsRated(bool rated);
    static int rateCount();
    static void SetRateCount(int count);
    // The prompt is due now: not rated yet, and the count is 2, 7, 15, or
    // 17 or more and a multiple of 8.
    static bool showRatePopup();
    static bool IsPromptCount(int count);
    // Deciphered at every read.
    static std::string appStoreUrl();
    // Remembers the store page as visited, then opens it.
    static void Open();
};

}  // namespace bunstack

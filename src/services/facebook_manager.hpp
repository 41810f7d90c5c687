#pragma once

#include <string>
#include <string_view>

namespace bunstack {

// Opens the game's page on the social network. Stateless, like RateManager.
class FacebookManager {
public:
    static constexpr std::string_view crypto_facebookPageUrl = "/links/facebook_page";

    // Deciphered at every read.
    static std::string facebookPageUrl();
    static void OpenFacebookPage();
};

}  // namespace bunstack

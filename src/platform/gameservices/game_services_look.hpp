/*
 * Groups the skin, icon names and caption keys that the desktop game services draw with;
 * achievement rows pick one of two icons by whether the goal is earned, leaderboard rows share
 * boardIcon.
 */
#pragma once

#include "platform/ads/overlay_skin.hpp"

#include <string>

namespace platform {

// Localisation keys of the desktop game services' captions.
struct GameServicesTexts {
    std::string achievements;
    std::string leaderboards;
    std::string signingIn;
    std::string signedIn;
    std::string offline;
    std::string achieved;
    std::string notAchieved;
    std::string rank;
    std::string score;
    std::string you;
    std::string noScores;
    std::string close;
};

struct GameServicesLook {
    OverlaySkin skin;
    std::string achievedIcon;
    std::string lockedIcon;
    std::string boardIcon;
    GameServicesTexts texts;
};

}  // namespace platform

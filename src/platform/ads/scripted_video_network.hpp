#pragma once

#include "platform/ads/video_ad_network.hpp"

#include <string>
#include <vector>

namespace platform {

// The second network as a test scripts it: a video ready or not, and how a
// shown video ends (at once, or when the test finishes it).
class ScriptedVideoAdNetwork final : public VideoAdNetwork {
public:
    void Initialize(std::string_view gameId) override { initializedWith.emplace_back(gameId); }
    bool IsReady(std::string_view placement) override;
    void Show(std::string_view placement, ResultHandler handler) override;

    // Ends the video on screen with the given result.
    void Finish(ShowResult result);
    bool IsShowing() const { return static_cast<bool>(mPending); }

    bool ready = true;
    // Set: a shown video ends at once with this result.
    bool finishAtOnce = false;
    ShowResult result = ShowResult::Finished;

    std::vector<std::string> initializedWith;
    std::vector<std::string> readyAsked;  // placements, in asking order
    std::vector<std::string> shown;       // placements, in showing order

private:
    ResultHandler mPending;
};

}  // namespace platform

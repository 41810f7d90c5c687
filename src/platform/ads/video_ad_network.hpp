#pragma once

#include <functional>
#include <string_view>

namespace platform {

// How a video of the second network ended.
enum class ShowResult { Finished, Skipped, Failed };

// The second ad network: rewarded videos only, addressed by placement. It
// keeps a video ready by itself once initialised.
class VideoAdNetwork {
public:
    using ResultHandler = std::function<void(ShowResult)>;

    virtual ~VideoAdNetwork() = default;

    virtual void Initialize(std::string_view gameId) = 0;
    virtual bool IsReady(std::string_view placement) = 0;
    // The handler hears how the video ended; a placement that is not ready
    // ends as Failed.
    virtual void Show(std::string_view placement, ResultHandler handler) = 0;
};

}  // namespace platform

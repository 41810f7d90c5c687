/*
 * Each getter looks up the Audio's entry by index at the time of the call, so copies of a handle
 * all see the load progress. Without an Audio, fixed fallback values are returned.
 */
#include "engine/audio_clip_request.hpp"

#include "engine/audio.hpp"

namespace engine {

ClipState ClipRequest::State() const {
    return mAudio ? mAudio->mEntries[mIndex].state : ClipState::Failed;
}

ClipId ClipRequest::Clip() const {
    return mAudio ? mAudio->mEntries[mIndex].clip : ClipId{};
}

std::string ClipRequest::Error() const {
    return mAudio ? mAudio->mEntries[mIndex].error : "no clip was requested";
}

std::string ClipRequest::FileName() const {
    return mAudio ? mAudio->mEntries[mIndex].fileName : std::string();
}

}  // namespace engine

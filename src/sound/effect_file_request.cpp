/*
 * Loads one effect's file, trying two extensions in turn. The constructor starts the first
 * request, and the switch to the second happens only inside IsDone, so callers must poll that
 * before trusting Failed or Clip.
 */
#include "sound/effect_file_request.hpp"

#include "engine/audio.hpp"

#include <fmt/format.h>

namespace bunstack {

EffectFileRequest::EffectFileRequest(engine::Audio& audio, EFFECT_ID id) : mAudio(audio), mId(id) {
    Request(FILE_EXT_1);
}

void EffectFileRequest::Request(std::string_view extension) {
    mFileName = std::string(EffectName(mId)) + std::string(extension);
    mRequest = mAudio.LoadClipAsync(mFileName);
}

bool EffectFileRequest::IsDone() {
    if (!mRequest.IsDone()) return false;
    // For OK, a failed "OK.wav" leads to one request for "OK.mp3"; the flag makes a second failure
    // final instead of asking again.
    if (!mRequest.Error().empty() && !mTriedSecond) {
        // A missing .wav is no error yet: the .mp3 may be there.
        mTriedSecond = true;
        Request(FILE_EXT_2);
        // Asks the new request, since the old one's finished state no longer counts.
        return mRequest.IsDone();
    }
    return true;
}

bool EffectFileRequest::Failed() const {
    return mRequest.IsDone() && !mRequest.Error().empty();
}

std::string EffectFileRequest::Path() const {
    return mAudio.StreamingDir().string() + "/" + mFileName;
}

engine::ClipId EffectFileRequest::Clip() const {
    return Failed() ? engine::ClipId{} : mRequest.Clip();
}

std::string EffectFileRequest::FailureMessage(std::string_view owner) const {
    return fmt::format("[{}] sound load failed. path : {}, error : {}", owner, Path(), Error());
}

}  // namespace bunstack

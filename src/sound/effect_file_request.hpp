#pragma once

#include "engine/audio_clip_request.hpp"
#include "sound/effect_id.hpp"

#include <string>
#include <string_view>

namespace engine {
class Audio;
}

namespace bunstack {

// Finds the sound file of one effect in the streaming-assets folder: asks for
// "<NAME>.wav" and, when that request reports an error, for "<NAME>.mp3".
// A load sequence polls IsDone every frame:
//
//   EffectFileRequest file(audio, id);
//   co_await engine::Until{[&file] { return file.IsDone(); }};
//   if (file.Failed()) throw std::runtime_error(file.FailureMessage(owner));
class EffectFileRequest {
public:
    static constexpr std::string_view FILE_EXT_1 = ".wav";
    static constexpr std::string_view FILE_EXT_2 = ".mp3";

    EffectFileRequest(engine::Audio& audio, EFFECT_ID id);

    // True once the request that decides is done; moves on to the .mp3 when
    // the .wav failed.
    bool IsDone();
    // Done, and the last request made reported an error.
    bool Failed() const;

    EFFECT_ID Id() const { return mId; }
    // The file of the last request made ("OK.wav", then "OK.mp3").
    const std::string& FileName() const { return mFileName; }
    // The streaming-assets folder, "/" and the file name.
    std::string Path() const;
    // Empty unless done without an error.
    engine::ClipId Clip() const;
    std::string Error() const { return mRequest.Error(); }
    // "[<owner>] sound load failed. path : <.mp3 path>, error : <error>"
    std::string FailureMessage(std::string_view owner) const;

private:
    void Request(std::string_view extension);

    engine::Audio& mAudio;
    EFFECT_ID mId;
    std::string mFileName;
    engine::ClipRequest mRequest;
    bool mTriedSecond = false;
};

}  // namespace bunstack

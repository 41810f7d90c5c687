#pragma once

#include "engine/backend/audio_backend.hpp"

#include <functional>
#include <map>
#include <vector>

namespace engine {

// The voices of a mixer and who plays on them, kept the way SDL_mixer keeps
// its channels: a fixed number of voices for clips and one more for the
// stream that plays. When every voice is busy the oldest one-shot voice is
// taken over, so only looping voices can run out; a new stream takes over the
// stream voice. A voice plays until it is released.
class VoiceBook {
public:
    struct Voice {
        ClipId clip;
        float volume = 1.0f;
        int loops = 0;
        float pan = 0.0f;
        bool paused = false;
    };
    struct Taken {
        VoiceId voice;               // empty when no voice is free
        std::vector<VoiceId> ended;  // voices it took over, to be stopped
    };

    explicit VoiceBook(int voices) : mLimit(voices) {}

    // volume is clamped to 0..1 and pan to -1..1 (a stream plays centred).
    Taken Take(ClipId clip, float volume, int loops, float pan, bool stream);
    void Release(VoiceId voice);
    // Releases the voices that match; returns them.
    std::vector<VoiceId> ReleaseIf(const std::function<bool(VoiceId, const Voice&)>& ended);

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    int Limit() const { return mLimit; }
    int Active() const { return static_cast<int>(mVoices.size()); }

private:
    std::map<std::uint32_t, Voice> mVoices;  // ordered by id, so oldest first
    std::uint32_t mNext = 1;
    std::uint32_t mStreamVoice = 0;  // the voice of the stream that plays, 0: none
    int mLimit;
};

}  // namespace engine

#pragma once

#include "engine/audio_clip_request.hpp"
#include "engine/audio_source.hpp"

#include <optional>

namespace engine {
class Audio;
}

namespace bunstack {

// One looping music track on an engine audio source. Its clip may still be
// loading: a Play asked for before the clip arrives starts the track as soon
// as Poll sees the load finish.
class MusicSource {
public:
    MusicSource(engine::Audio& audio, engine::ClipId clip);
    MusicSource(engine::Audio& audio, engine::ClipRequest request);

    void SetVolume(float volume) { mSource.SetVolume(volume); }
    float Volume() const { return mSource.Volume(); }
    // From the beginning, restarting a playing track.
    void Play();
    void Stop();
    bool IsPlaying() const { return mSource.IsPlaying(); }
    bool IsWaitingForClip() const { return mPending.has_value(); }

    // Takes the clip once its load is done; a failed load is logged and the
    // track stays silent.
    void Poll();

    const engine::AudioSource& Source() const { return mSource; }

private:
    engine::AudioSource mSource;
    std::optional<engine::ClipRequest> mPending;
    bool mPlayWanted = false;
};

}  // namespace bunstack

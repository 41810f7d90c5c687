#pragma once

#include "engine/backend/audio_backend.hpp"

namespace engine {

class Audio;

// One playing voice with its settings, for music and other looping sounds.
// Changing the clip stops what was playing; the destructor stops it too.
class AudioSource {
public:
    explicit AudioSource(Audio& audio);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(ClipId clip);
    ClipId Clip() const { return mClip; }
    void SetVolume(float volume);  // 0..1, applies to the playing voice at once
    float Volume() const { return mVolume; }
    void SetLoop(bool loop) { mLoop = loop; }  // takes effect at the next Play
    bool Loop() const { return mLoop; }

    // Starts the clip from its beginning (restarting it if it plays).
    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;
    VoiceId Voice() const { return mVoice; }

private:
    Audio& mAudio;
    ClipId mClip;
    VoiceId mVoice;
    float mVolume = 1.0f;
    bool mLoop = false;
};

}  // namespace engine

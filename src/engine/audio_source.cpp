/*
 * Drives at most one backend voice through its id in mVoice. Play replaces that voice using the
 * stored clip, volume and loop flag; the other controls do nothing while the id is empty.
 */
#include "engine/audio_source.hpp"

#include "engine/audio.hpp"

#include <algorithm>

namespace engine {

AudioSource::AudioSource(Audio& audio) : mAudio(audio) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(ClipId clip) {
    // Setting the same clip again leaves the voice playing.
    if (clip == mClip) return;
    Stop();
    mClip = clip;
}

void AudioSource::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    if (mVoice) mAudio.Backend().SetVolume(mVoice, mVolume);
}

void AudioSource::Play() {
    Stop();
    if (!mClip) return;
    // If no voice is free the id comes back empty, and later calls simply skip the backend.
    mVoice = mAudio.Backend().Play(mClip, mVolume, mLoop ? -1 : 0);
}

void AudioSource::Stop() {
    if (mVoice) mAudio.Backend().Stop(mVoice);
    mVoice = {};
}

void AudioSource::Pause() {
    if (mVoice) mAudio.Backend().Pause(mVoice);
}

void AudioSource::Resume() {
    if (mVoice) mAudio.Backend().Resume(mVoice);
}

bool AudioSource::IsPlaying() const {
    return mVoice && mAudio.Backend().IsPlaying(mVoice);
}

}  // namespace engine

/*
 * Plays one looping track whose clip may arrive late. Play and Stop record what is wanted, and
 * Poll applies it when the load ends, so the owner must keep polling while a clip is pending.
 */
#include "sound/music_source.hpp"

#include "engine/log.hpp"

namespace bunstack {

MusicSource::MusicSource(engine::Audio& audio, engine::ClipId clip) : mSource(audio) {
    mSource.SetLoop(true);
    mSource.SetClip(clip);
}

MusicSource::MusicSource(engine::Audio& audio, engine::ClipRequest request) : mSource(audio) {
    mSource.SetLoop(true);
    mPending = request;
    // Takes a clip that has already finished loading at once, without waiting for the owner's
    // first poll.
    Poll();
}

void MusicSource::Play() {
    mPlayWanted = true;
    mSource.Play();
}

void MusicSource::Stop() {
    mPlayWanted = false;
    mSource.Stop();
}

void MusicSource::Poll() {
    if (!mPending || !mPending->IsDone()) return;
    if (mPending->State() == engine::ClipState::Loaded) {
        mSource.SetClip(mPending->Clip());
        if (mPlayWanted) mSource.Play();
    } else {
        engine::LogWarning("music {} stays silent: {}", mPending->FileName(), mPending->Error());
    }
    // Dropping the request after success or failure makes later polls return at once, so the clip
    // is set or the warning logged only once.
    mPending.reset();
}

}  // namespace bunstack

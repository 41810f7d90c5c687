/*
 * Plays loaded clips on a limited number of streams, handing out integer ids for files and
 * streams. A file id leads to an engine clip, and a stream id to the backend voice playing it.
 * Nothing reports the end of a sound, so finished streams are noticed only when a call asks the
 * backend, and even const look-ups may then erase entries. Releasing empties both maps for good.
 */
#include "platform/soundpool/sound_pool.hpp"

#include "engine/audio.hpp"
#include "engine/log.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// NaN and both infinities become silence, so positive infinity does not mean full volume.
float Clamp01(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

SoundPool::SoundPool(engine::Audio& audio, int maxStreams)
    : mAudio(audio), mBackend(audio.Backend()), mMaxStreams(std::max(1, maxStreams)) {}

SoundPool::~SoundPool() {
    Release();
}

int SoundPool::Load(std::string_view fileName) {
    if (mReleased) {
        engine::LogWarning("sound pool: '{}' not loaded, the pool was released", fileName);
        return 0;
    }
    // The engine names the file and why in its own warning.
    const engine::ClipRequest clip = mAudio.LoadClipNow(fileName);
    // A failed load returns before an id is taken, so ids are spent on loaded files only.
    if (clip.State() != engine::ClipState::Loaded) return 0;
    const int fileId = mNextFileId++;
    mFiles.emplace(fileId, File{std::string(fileName), clip.Clip()});
    return fileId;
}

bool SoundPool::Unload(int fileId) {
    const auto file = mFiles.find(fileId);
    if (file == mFiles.end()) return false;
    // Streams refer to the file by id, so they are stopped and erased before it goes. Erase hands
    // back the next entry, which is why only the other branch advances.
    for (auto it = mStreams.begin(); it != mStreams.end();) {
        if (it->second.fileId == fileId) {
            mBackend.Stop(it->second.voice);
            it = mStreams.erase(it);
        } else {
            ++it;
        }
    }
    mFiles.erase(file);
    return true;
}

int SoundPool::Play(int fileId, float leftVolume, float rightVolume, int priority, int loop, float rate) {
    const auto file = mFiles.find(fileId);
    if (file == mFiles.end()) return 0;
    // Ended sounds must go before the count, or they would use up the limit and cost a live stream
    // its place.
    DropFinished();
    if (static_cast<int>(mStreams.size()) >= mMaxStreams && !FreeStreamFor(priority)) return 0;

    const float left = Clamp01(leftVolume);
    const float right = Clamp01(rightVolume);
    const float volume = std::max(left, right);
    // Left 1.0 and right 0.5 give volume 1.0 and pan -0.5; equal sides give pan 0. The test avoids
    // dividing by zero when both sides are silent.
    const float pan = volume > 0.0f ? (right - left) / volume : 0.0f;
    // Any negative loop count loops forever.
    const int loops = std::max(loop, -1);
    const engine::VoiceId voice = mBackend.Play(file->second.clip, volume, loops, pan);
    if (!voice) return 0;

    // Only the kept value is affected: 3.0 is stored as 2.0, and a rate that is not finite as 1.0.
    const float kept = std::isfinite(rate) ? std::clamp(rate, MIN_RATE, MAX_RATE) : 1.0f;
    const int streamId = mNextStreamId++;
    mStreams.emplace(streamId, StreamState{fileId, voice, priority, loops, kept});
    return streamId;
}

bool SoundPool::FreeStreamFor(int priority) {
    // min_element keeps the first of equals, which is the oldest stream.
    const auto victim = std::min_element(mStreams.begin(), mStreams.end(), [](const auto& a, const auto& b) {
        return a.second.priority < b.second.priority;
    });
    // An equal priority is enough to take over: a request at 5 replaces a stream at 5 but not one
    // at 6.
    if (victim == mStreams.end() || victim->second.priority > priority) return false;
    mBackend.Stop(victim->second.voice);
    mStreams.erase(victim);
    return true;
}

void SoundPool::Stop(int streamId) {
    if (const StreamState* stream = LiveStream(streamId)) {
        // The voice is read before the erase, which invalidates the pointer.
        mBackend.Stop(stream->voice);
        mStreams.erase(streamId);
    }
}

void SoundPool::Pause(int streamId) {
    if (const StreamState* stream = LiveStream(streamId)) mBackend.Pause(stream->voice);
}

void SoundPool::Resume(int streamId) {
    if (const StreamState* stream = LiveStream(streamId)) mBackend.Resume(stream->voice);
}

// The destructor calls this too, so a second call returns at once. With mFiles empty, a later Play
// finds no file and returns 0.
void SoundPool::Release() {
    if (mReleased) return;
    for (const auto& [id, stream] : mStreams) mBackend.Stop(stream.voice);
    mStreams.clear();
    mFiles.clear();
    mReleased = true;
}

std::optional<std::string> SoundPool::FileName(int fileId) const {
    const auto file = mFiles.find(fileId);
    if (file == mFiles.end()) return std::nullopt;
    return file->second.name;
}

int SoundPool::ActiveStreams() const {
    DropFinished();
    return static_cast<int>(mStreams.size());
}

std::optional<SoundPool::StreamState> SoundPool::Stream(int streamId) const {
    if (const StreamState* stream = LiveStream(streamId)) return *stream;
    return std::nullopt;
}

void SoundPool::DropFinished() const {
    std::erase_if(mStreams, [this](const auto& entry) { return !mBackend.IsPlaying(entry.second.voice); });
}

// The pointer lasts until that stream is erased, so callers use it at once and do not keep it.
const SoundPool::StreamState* SoundPool::LiveStream(int streamId) const {
    const auto it = mStreams.find(streamId);
    if (it == mStreams.end()) return nullptr;
    if (!mBackend.IsPlaying(it->second.voice)) {
        mStreams.erase(it);
        return nullptr;
    }
    return &it->second;
}

}  // namespace platform

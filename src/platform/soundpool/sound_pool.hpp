#pragma once

#include "engine/backend/audio_backend.hpp"

namespace engine {
class Audio;
}

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The native sound pool effects play through: short files decoded once and
// played on a fixed number of streams. Built on the engine's audio, so it
// runs on SDL_mixer in the game and on the null backend in tests, and a file
// the engine has decoded already (for a clip loader, say) is not decoded
// again: the engine keeps one decoded copy of each file for everyone, so
// unloading a file here forgets it but leaves that copy to the engine.
//
// Ids are positive and never reused; 0 answers a request that did nothing.
// When every stream is busy, a play takes over the lowest-priority stream
// (the oldest among equals), or fails when its own priority is lower still.
//
// The mixer has no per-voice resampling, so the rate is kept on the stream
// (clamped to 0.5..2) but a stream always plays at the clip's own speed.
// Left and right volumes become a volume (the louder side) and a pan.
class SoundPool {
public:
    static constexpr float MIN_RATE = 0.5f;
    static constexpr float MAX_RATE = 2.0f;

    struct StreamState {
        int fileId = 0;
        engine::VoiceId voice;
        int priority = 0;
        int loop = 0;
        float rate = 1.0f;
    };

    // Files are those of the engine's streaming folder. maxStreams below 1 counts as 1.
    SoundPool(engine::Audio& audio, int maxStreams);
    ~SoundPool();
    SoundPool(const SoundPool&) = delete;
    SoundPool& operator=(const SoundPool&) = delete;

    // Loads a packaged file, named relative to the packaged folder. Returns
    // its file id, or 0 (logged) when the name leaves the folder, the file is
    // missing or it cannot be decoded, or the pool was released.
    int Load(std::string_view fileName);
    // Stops the file's streams and forgets it; false for an unknown id.
    bool Unload(int fileId);

    // loop: 0 plays once, -1 (any negative) forever, n repeats n more times. Volumes are
    // clamped to 0..1. Returns the stream id, or 0 when the file id is unknown
    // or no stream could be had.
    int Play(int fileId, float leftVolume, float rightVolume, int priority, int loop, float rate);
    // Unknown or finished streams are ignored.
    void Stop(int streamId);
    void Pause(int streamId);
    void Resume(int streamId);

    // Stops every stream and forgets every file; the pool does nothing after.
    void Release();

    int MaxStreams() const { return mMaxStreams; }
    bool IsReleased() const { return mReleased; }
    int LoadedFiles() const { return static_cast<int>(mFiles.size()); }
    // The file name a file id was loaded from.
    std::optional<std::string> FileName(int fileId) const;
    // Streams still playing or paused (finished ones are dropped on the way).
    int ActiveStreams() const;
    std::optional<StreamState> Stream(int streamId) const;

private:
    struct File {
        std::string name;
        engine::ClipId clip;
    };

    // Forgets streams whose sound has ended.
    void DropFinished() const;
    const StreamState* LiveStream(int streamId) const;
    // Makes room for one more stream; false when every stream outranks priority.
    bool FreeStreamFor(int priority);

    engine::Audio& mAudio;
    engine::AudioBackend& mBackend;
    int mMaxStreams;
    std::map<int, File> mFiles;
    // Ordered by id, so the oldest stream comes first. Mutable: finished
    // streams are dropped on any look-up.
    mutable std::map<int, StreamState> mStreams;
    int mNextFileId = 1;
    int mNextStreamId = 1;
    bool mReleased = false;
};

}  // namespace platform

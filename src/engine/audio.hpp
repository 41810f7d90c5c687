#pragma once

#include "engine/audio_clip_request.hpp"
#include "engine/backend/audio_backend.hpp"

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sound clips from the streaming-assets folder and one-shot playback. Loads
// are queued and decoded one per frame in Update(), so a screen that asks for
// many clips never stalls a frame.
class Audio {
public:
    Audio(AudioBackend& backend, std::filesystem::path streamingDir);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Queues fileName (relative to the streaming folder). Asking again for a
    // file already loaded or pending returns the same request; a failed one is
    // queued again.
    ClipRequest LoadClipAsync(std::string_view fileName);

    // Called once per frame: loads at most one queued clip.
    void Update();
    std::size_t PendingLoads() const { return mQueue.size(); }

    // Plays clip once; an empty clip plays nothing. pan: -1 left .. 1 right.
    VoiceId PlayOneShot(ClipId clip, float volume = 1.0f, float pan = 0.0f);

    AudioBackend& Backend() const { return mBackend; }
    const std::filesystem::path& StreamingDir() const { return mStreamingDir; }

private:
    friend class ClipRequest;

    struct Entry {
        std::string fileName;
        ClipState state = ClipState::Pending;
        ClipId clip;
        std::string error;
    };

    void Fail(Entry& entry, std::string error);

    AudioBackend& mBackend;
    std::filesystem::path mStreamingDir;
    std::vector<Entry> mEntries;
    std::map<std::string, std::size_t, std::less<>> mByName;
    std::deque<std::size_t> mQueue;
};

}  // namespace engine

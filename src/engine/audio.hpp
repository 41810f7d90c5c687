#pragma once

#include "engine/audio_clip_request.hpp"
#include "engine/backend/audio_backend.hpp"

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// How a clip is held: decoded whole (effects) or streamed from its file as it
// plays, at its own rate (music).
enum class ClipKind { Decoded, Streamed };

// Sound clips from the streaming-assets folder and one-shot playback. Every
// clip is loaded once per file and kind, whoever asks for it, and lives as
// long as the Audio. Loads are queued and done one per frame in Update(), so
// a screen that asks for many clips never stalls a frame.
class Audio {
public:
    // One load as it went, for the run report.
    struct LoadFigure {
        std::string fileName;
        ClipKind kind = ClipKind::Decoded;
        ClipState state = ClipState::Pending;
        double millis = 0.0;  // the backend's time to decode or open the file
    };

    Audio(AudioBackend& backend, std::filesystem::path streamingDir);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Queues fileName (relative to the streaming folder). Asking again for a
    // file already loaded or pending returns the same request; a failed one is
    // queued again.
    ClipRequest LoadClipAsync(std::string_view fileName);
    // The same for music: the file is opened as a stream, nothing is decoded.
    ClipRequest LoadMusicAsync(std::string_view fileName);
    // Decodes fileName at once unless it is decoded already (a queued load
    // is done now); the request is done when this returns.
    ClipRequest LoadClipNow(std::string_view fileName);

    // Called once per frame: loads at most one queued clip.
    void Update();
    std::size_t PendingLoads() const { return mQueue.size(); }
    std::vector<LoadFigure> LoadFigures() const;

    // Plays clip once; an empty clip plays nothing. pan: -1 left .. 1 right.
    VoiceId PlayOneShot(ClipId clip, float volume = 1.0f, float pan = 0.0f);

    AudioBackend& Backend() const { return mBackend; }
    const std::filesystem::path& StreamingDir() const { return mStreamingDir; }

private:
    friend class ClipRequest;

    struct Entry {
        std::string fileName;
        ClipKind kind = ClipKind::Decoded;
        ClipState state = ClipState::Pending;
        ClipId clip;
        std::string error;
        double millis = 0.0;
    };

    // The entry of a file and kind. A new or failed one is made pending and
    // comes with true: its load is the caller's to start.
    std::pair<std::size_t, bool> Request(std::string_view fileName, ClipKind kind);
    // False, and the entry failed, when its name leaves the streaming folder.
    bool Admit(Entry& entry);
    ClipRequest Queue(std::string_view fileName, ClipKind kind);
    void Load(Entry& entry);
    void Fail(Entry& entry, std::string error);

    AudioBackend& mBackend;
    std::filesystem::path mStreamingDir;
    std::vector<Entry> mEntries;
    std::map<std::pair<std::string, ClipKind>, std::size_t> mByName;
    std::deque<std::size_t> mQueue;
};

}  // namespace engine

#pragma once

#include "engine/backend/audio_backend.hpp"

#include <cstddef>
#include <string>

namespace engine {

class Audio;

enum class ClipState { Pending, Loaded, Failed };

// A handle on one clip load started by Audio::LoadClipAsync. Cheap to copy;
// valid while the Audio that made it lives. A default one reads as Failed.
class ClipRequest {
public:
    ClipRequest() = default;

    ClipState State() const;
    bool IsDone() const { return State() != ClipState::Pending; }
    ClipId Clip() const;        // empty unless Loaded
    std::string Error() const;  // why it failed, naming the path; empty otherwise
    std::string FileName() const;

private:
    friend class Audio;
    ClipRequest(const Audio* audio, std::size_t index) : mAudio(audio), mIndex(index) {}

    const Audio* mAudio = nullptr;
    std::size_t mIndex = 0;
};

}  // namespace engine

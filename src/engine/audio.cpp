#include "engine/audio.hpp"

#include "engine/log.hpp"

#include <algorithm>
#include <system_error>

namespace engine {

namespace {

// Clips come from the packaged folder only.
bool StaysInside(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute()) return false;
    return std::none_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace

Audio::Audio(AudioBackend& backend, std::filesystem::path streamingDir)
    : mBackend(backend), mStreamingDir(std::move(streamingDir)) {}

Audio::~Audio() {
    for (const Entry& entry : mEntries) {
        if (entry.state == ClipState::Loaded) mBackend.UnloadClip(entry.clip);
    }
}

ClipRequest Audio::LoadClipAsync(std::string_view fileName) {
    std::size_t index = 0;
    if (const auto it = mByName.find(fileName); it != mByName.end()) {
        index = it->second;
        Entry& entry = mEntries[index];
        if (entry.state != ClipState::Failed) return ClipRequest(this, index);
        entry.state = ClipState::Pending;
        entry.error.clear();
    } else {
        index = mEntries.size();
        mEntries.push_back(Entry{std::string(fileName), ClipState::Pending, {}, {}});
        mByName.emplace(std::string(fileName), index);
    }

    if (!StaysInside(std::filesystem::path(fileName))) {
        Fail(mEntries[index],
             "sound file name '" + std::string(fileName) + "' is not inside " + mStreamingDir.string());
    } else {
        mQueue.push_back(index);
    }
    return ClipRequest(this, index);
}

void Audio::Update() {
    if (mQueue.empty()) return;
    Entry& entry = mEntries[mQueue.front()];
    mQueue.pop_front();

    const std::filesystem::path file = mStreamingDir / entry.fileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Fail(entry, "sound file not found: " + file.string());
        return;
    }
    try {
        entry.clip = mBackend.LoadClip(file);
        entry.state = ClipState::Loaded;
    } catch (const std::exception& error) {
        Fail(entry, "cannot load sound file " + file.string() + ": " + error.what());
    }
}

void Audio::Fail(Entry& entry, std::string error) {
    LogWarning("{}", error);
    entry.state = ClipState::Failed;
    entry.clip = {};
    entry.error = std::move(error);
}

VoiceId Audio::PlayOneShot(ClipId clip, float volume, float pan) {
    if (!clip) return {};
    return mBackend.Play(clip, std::clamp(volume, 0.0f, 1.0f), 0, std::clamp(pan, -1.0f, 1.0f));
}

}  // namespace engine

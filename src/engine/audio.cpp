/*
 * Turns file names into entries in mEntries and moves each from Pending to Loaded or Failed.
 * Request finds or creates the entry, Admit checks its name, and Load calls the backend, either
 * from Update for a queued entry or directly from LoadClipNow. Entries are never removed, so an
 * index held by mByName, mQueue or a ClipRequest stays good while the vector grows.
 */
#include "engine/audio.hpp"

#include "engine/log.hpp"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace engine {

namespace {

// Clips come from the packaged folder only.
bool StaysInside(const std::filesystem::path& relative) {
    // Whole path parts are compared, so "a..b.wav" passes while "sfx/../hit.wav" is refused
    // although it would resolve inside the folder. An absolute path must go too, because joining
    // it to the folder with operator/ would discard the folder.
    if (relative.empty() || relative.is_absolute()) return false;
    return std::none_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace

Audio::Audio(AudioBackend& backend, std::filesystem::path streamingDir)
    : mBackend(backend), mStreamingDir(std::move(streamingDir)) {}

Audio::~Audio() {
    for (const Entry& entry : mEntries) {
        // Only a Loaded entry owns a backend clip. The backend is held by reference, so it must
        // outlive this object.
        if (entry.state == ClipState::Loaded) mBackend.UnloadClip(entry.clip);
    }
}

std::pair<std::size_t, bool> Audio::Request(std::string_view fileName, ClipKind kind) {
    // The kind is part of the key: one file requested both decoded and streamed gets two entries,
    // each with its own clip.
    auto key = std::make_pair(std::string(fileName), kind);
    if (const auto it = mByName.find(key); it != mByName.end()) {
        Entry& entry = mEntries[it->second];
        if (entry.state != ClipState::Failed) return {it->second, false};
        entry.state = ClipState::Pending;
        entry.error.clear();
        return {it->second, true};
    }
    const std::size_t index = mEntries.size();
    mEntries.push_back(Entry{std::string(fileName), kind, ClipState::Pending, {}, {}, 0.0});
    mByName.emplace(std::move(key), index);
    return {index, true};
}

bool Audio::Admit(Entry& entry) {
    if (StaysInside(std::filesystem::path(entry.fileName))) return true;
    Fail(entry, "sound file name '" + entry.fileName + "' is not inside " + mStreamingDir.string());
    return false;
}

ClipRequest Audio::Queue(std::string_view fileName, ClipKind kind) {
    const auto [index, start] = Request(fileName, kind);
    if (start && Admit(mEntries[index])) mQueue.push_back(index);
    return ClipRequest(this, index);
}

ClipRequest Audio::LoadClipAsync(std::string_view fileName) {
    return Queue(fileName, ClipKind::Decoded);
}

ClipRequest Audio::LoadMusicAsync(std::string_view fileName) {
    return Queue(fileName, ClipKind::Streamed);
}

ClipRequest Audio::LoadClipNow(std::string_view fileName) {
    const std::size_t index = Request(fileName, ClipKind::Decoded).first;
    Entry& entry = mEntries[index];
    if (entry.state == ClipState::Pending) {
        // New, failed before, or waiting in the queue: done now, and only once.
        std::erase(mQueue, index);
        // Had the index stayed queued, a later Update would load the file again and overwrite
        // entry.clip, losing the id the destructor needs for unloading.
        if (Admit(entry)) Load(entry);
    }
    return ClipRequest(this, index);
}

void Audio::Update() {
    if (mQueue.empty()) return;
    Entry& entry = mEntries[mQueue.front()];
    mQueue.pop_front();
    Load(entry);
}

void Audio::Load(Entry& entry) {
    const std::filesystem::path file = mStreamingDir / entry.fileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Fail(entry, "sound file not found: " + file.string());
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    try {
        entry.clip = entry.kind == ClipKind::Streamed ? mBackend.OpenStream(file) : mBackend.LoadClip(file);
        entry.state = ClipState::Loaded;
    } catch (const std::exception& error) {
        Fail(entry, "cannot load sound file " + file.string() + ": " + error.what());
    }
    // Reached after a caught exception too, so a failed decode still reports its time. A missing
    // file returned earlier and leaves millis as it was.
    entry.millis =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Audio::Fail(Entry& entry, std::string error) {
    LogWarning("{}", error);
    entry.state = ClipState::Failed;
    entry.clip = {};
    entry.error = std::move(error);
}

std::vector<Audio::LoadFigure> Audio::LoadFigures() const {
    std::vector<LoadFigure> figures;
    figures.reserve(mEntries.size());
    for (const Entry& entry : mEntries)
        figures.push_back({entry.fileName, entry.kind, entry.state, entry.millis});
    return figures;
}

VoiceId Audio::PlayOneShot(ClipId clip, float volume, float pan) {
    if (!clip) return {};
    return mBackend.Play(clip, std::clamp(volume, 0.0f, 1.0f), 0, std::clamp(pan, -1.0f, 1.0f));
}

}  // namespace engine

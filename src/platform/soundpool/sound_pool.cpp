#include "platform/soundpool/sound_pool.hpp"

#include "engine/log.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace platform {

namespace {

// Only files of the packaged folder may be loaded.
bool StaysInside(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute()) return false;
    return std::none_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
}

float Clamp01(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

SoundPool::SoundPool(engine::AudioBackend& backend, std::filesystem::path packagedDir, int maxStreams)
    : mBackend(backend), mPackagedDir(std::move(packagedDir)), mMaxStreams(std::max(1, maxStreams)) {}

SoundPool::~SoundPool() {
    Release();
}

int SoundPool::Load(std::string_view fileName) {
    if (mReleased) {
        engine::LogWarning("sound pool: '{}' not loaded, the pool was released", fileName);
        return 0;
    }
    const std::filesystem::path relative(fileName);
    if (!StaysInside(relative)) {
        engine::LogWarning("sound pool: '{}' is not a file of {}", fileName, mPackagedDir.string());
        return 0;
    }
    engine::ClipId clip;
    try {
        clip = mBackend.LoadClip(mPackagedDir / relative);
    } catch (const std::exception& error) {
        engine::LogWarning("sound pool: cannot load {}: {}", (mPackagedDir / relative).string(),
                           error.what());
        return 0;
    }
    const int fileId = mNextFileId++;
    mFiles.emplace(fileId, File{std::string(fileName), clip});
    return fileId;
}

bool SoundPool::Unload(int fileId) {
    const auto file = mFiles.find(fileId);
    if (file == mFiles.end()) return false;
    for (auto it = mStreams.begin(); it != mStreams.end();) {
        if (it->second.fileId == fileId) {
            mBackend.Stop(it->second.voice);
            it = mStreams.erase(it);
        } else {
            ++it;
        }
    }
    mBackend.UnloadClip(file->second.clip);
    mFiles.erase(file);
    return true;
}

int SoundPool::Play(int fileId, float leftVolume, float rightVolume, int priority, int loop, float rate) {
    const auto file = mFiles.find(fileId);
    if (file == mFiles.end()) return 0;
    DropFinished();
    if (static_cast<int>(mStreams.size()) >= mMaxStreams && !FreeStreamFor(priority)) return 0;

    const float left = Clamp01(leftVolume);
    const float right = Clamp01(rightVolume);
    const float volume = std::max(left, right);
    const float pan = volume > 0.0f ? (right - left) / volume : 0.0f;
    // Any negative loop count loops forever.
    const int loops = std::max(loop, -1);
    const engine::VoiceId voice = mBackend.Play(file->second.clip, volume, loops, pan);
    if (!voice) return 0;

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
    if (victim == mStreams.end() || victim->second.priority > priority) return false;
    mBackend.Stop(victim->second.voice);
    mStreams.erase(victim);
    return true;
}

void SoundPool::Stop(int streamId) {
    if (const StreamState* stream = LiveStream(streamId)) {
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

void SoundPool::Release() {
    if (mReleased) return;
    for (const auto& [id, stream] : mStreams) mBackend.Stop(stream.voice);
    mStreams.clear();
    for (const auto& [id, file] : mFiles) mBackend.UnloadClip(file.clip);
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

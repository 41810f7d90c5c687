#include "engine/backend/null/null_audio_backend.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

// Length of a RIFF/WAVE file from its fmt and data chunks; 0 when the file is
// something else or the header is not what we expect.
float WavSeconds(std::ifstream& in) {
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return 0.0f;
    if (!std::equal(riff.begin(), riff.begin() + 4, "RIFF") ||
        !std::equal(riff.begin() + 8, riff.end(), "WAVE")) {
        return 0.0f;
    }
    std::uint32_t byteRate = 0;
    for (int chunk = 0; chunk < 64; ++chunk) {
        std::array<unsigned char, 8> head{};
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return 0.0f;
        const std::uint32_t size = Le32(&head[4]);
        if (std::equal(head.begin(), head.begin() + 4, "fmt ")) {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return 0.0f;
            byteRate = Le32(&fmt[8]);
            in.seekg(static_cast<std::streamoff>(size - fmt.size() + (size & 1u)), std::ios::cur);
        } else if (std::equal(head.begin(), head.begin() + 4, "data")) {
            return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0.0f;
        } else {
            in.seekg(static_cast<std::streamoff>(size) + (size & 1u), std::ios::cur);
        }
    }
    return 0.0f;
}

}  // namespace

ClipId NullAudioBackend::Add(const std::filesystem::path& file, bool stream) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open sound file " + file.string());
    const float seconds = WavSeconds(in);
    const std::uint32_t id = mNextClip++;
    mClips.emplace(id, Clip{file, seconds, stream});
    return ClipId{id};
}

ClipId NullAudioBackend::LoadClip(const std::filesystem::path& file) {
    return Add(file, false);
}

ClipId NullAudioBackend::OpenStream(const std::filesystem::path& file) {
    return Add(file, true);
}

int NullAudioBackend::LoadedClips() const {
    return static_cast<int>(
        std::count_if(mClips.begin(), mClips.end(), [](const auto& c) { return !c.second.stream; }));
}

int NullAudioBackend::OpenStreams() const {
    return static_cast<int>(mClips.size()) - LoadedClips();
}

bool NullAudioBackend::IsStream(ClipId clip) const {
    const auto it = mClips.find(clip.value);
    return it != mClips.end() && it->second.stream;
}

void NullAudioBackend::UnloadClip(ClipId clip) {
    mClips.erase(clip.value);
    std::erase_if(mVoices, [clip](const auto& entry) { return entry.second.clip == clip; });
}

float NullAudioBackend::ClipSeconds(ClipId clip) const {
    auto it = mClips.find(clip.value);
    return it == mClips.end() ? 0.0f : it->second.seconds;
}

VoiceId NullAudioBackend::Play(ClipId clip, float volume, int loops, float pan) {
    const auto found = mClips.find(clip.value);
    if (found == mClips.end()) return {};
    const bool stream = found->second.stream;
    if (stream) {
        mVoices.erase(mStreamVoice);
    } else if (static_cast<int>(mVoices.size() - mVoices.count(mStreamVoice)) >= mVoiceLimit) {
        auto oneShot = std::find_if(mVoices.begin(), mVoices.end(), [this](const auto& entry) {
            return entry.second.loops >= 0 && entry.first != mStreamVoice;
        });
        if (oneShot == mVoices.end()) return {};
        mVoices.erase(oneShot);
    }
    const std::uint32_t id = mNextVoice++;
    mVoices.emplace(id, VoiceState{clip, std::clamp(volume, 0.0f, 1.0f), loops,
                                   stream ? 0.0f : std::clamp(pan, -1.0f, 1.0f)});
    if (stream) mStreamVoice = id;
    ++mPlays;
    return VoiceId{id};
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = mVoices.find(voice.value); it != mVoices.end())
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void NullAudioBackend::Stop(VoiceId voice) {
    mVoices.erase(voice.value);
}

void NullAudioBackend::Pause(VoiceId voice) {
    if (auto it = mVoices.find(voice.value); it != mVoices.end()) it->second.paused = true;
}

void NullAudioBackend::Resume(VoiceId voice) {
    if (auto it = mVoices.find(voice.value); it != mVoices.end()) it->second.paused = false;
}

// A paused voice still holds its channel, as with SDL_mixer.
bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    return mVoices.contains(voice.value);
}

std::optional<NullAudioBackend::VoiceState> NullAudioBackend::Voice(VoiceId voice) const {
    auto it = mVoices.find(voice.value);
    if (it == mVoices.end()) return std::nullopt;
    return it->second;
}

std::optional<std::filesystem::path> NullAudioBackend::ClipPath(ClipId clip) const {
    auto it = mClips.find(clip.value);
    if (it == mClips.end()) return std::nullopt;
    return it->second.path;
}

}  // namespace engine

/*
 * Keeps the books only: it makes and stops no sound, so the caller must stop the voices that Take
 * and ReleaseIf hand back. Ids count up from 1 and do not name a slot.
 */
#include "engine/backend/voice_book.hpp"

#include <algorithm>

namespace engine {

VoiceBook::Taken VoiceBook::Take(ClipId clip, float volume, int loops, float pan, bool stream) {
    Taken taken;
    // mStreamVoice may name a voice already released; erase and count then find nothing. The
    // stream is left out of the limit: with a limit of 32, 32 clips and a stream make 33 - 1 = 32,
    // which is full.
    if (stream) {
        if (mVoices.erase(mStreamVoice) > 0) taken.ended.push_back(VoiceId{mStreamVoice});
    } else if (static_cast<int>(mVoices.size() - mVoices.count(mStreamVoice)) >= mLimit) {
        // The map is in id order, so the first match is the oldest. Negative loops mark an endless
        // voice, which is passed over.
        const auto oneShot = std::find_if(mVoices.begin(), mVoices.end(), [this](const auto& entry) {
            return entry.second.loops >= 0 && entry.first != mStreamVoice;
        });
        if (oneShot == mVoices.end()) return taken;
        taken.ended.push_back(VoiceId{oneShot->first});
        mVoices.erase(oneShot);
    }
    const std::uint32_t id = mNext++;
    mVoices.emplace(
        id, Voice{clip, std::clamp(volume, 0.0f, 1.0f), loops, stream ? 0.0f : std::clamp(pan, -1.0f, 1.0f)});
    if (stream) mStreamVoice = id;
    taken.voice = VoiceId{id};
    return taken;
}

void VoiceBook::Release(VoiceId voice) {
    mVoices.erase(voice.value);
}

std::vector<VoiceId> VoiceBook::ReleaseIf(const std::function<bool(VoiceId, const Voice&)>& ended) {
    std::vector<VoiceId> released;
    std::erase_if(mVoices, [&](const auto& entry) {
        if (!ended(VoiceId{entry.first}, entry.second)) return false;
        released.push_back(VoiceId{entry.first});
        return true;
    });
    return released;
}

VoiceBook::Voice* VoiceBook::Find(VoiceId voice) {
    const auto it = mVoices.find(voice.value);
    return it == mVoices.end() ? nullptr : &it->second;
}

const VoiceBook::Voice* VoiceBook::Find(VoiceId voice) const {
    const auto it = mVoices.find(voice.value);
    return it == mVoices.end() ? nullptr : &it->second;
}

}  // namespace engine

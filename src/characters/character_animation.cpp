/*
 * Walks a character through the 111-tick frame order of its current status and reports when the
 * picture differs from the one last shown. SetCharacter checks the id that the table lookups rely
 * on, and NextSprite moves one entry per tick, rewinding first if the status field was rewritten
 * since the tick before.
 */
#include "characters/character_animation.hpp"

#include "characters/character_frame_tables.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace bunstack {

namespace frames = character_frames;

void CharacterAnimation::SetCharacter(int index) {
    if (index < 0 || index >= frames::CHARACTER_COUNT) {
        throw std::out_of_range(
            fmt::format("character {} is not in the roster of {}", index, frames::CHARACTER_COUNT));
    }
    mCharacterIndex = index;
    mNowOrderIndex = 0;
    // Remembered as shown, so the next tick does not skip a real change.
    mPrevIndexValue = PictureAt(0);
}

bool CharacterAnimation::NextSprite() {
    if (_status != mPrevStatus) {
        mPrevStatus = _status;
        mNowOrderIndex = 0;
    }
    const int picture = PictureAt(mNowOrderIndex);
    const bool changed = picture != mPrevIndexValue;
    mPrevIndexValue = picture;
    // Wraps after the last entry: position 110 is followed by 0.
    mNowOrderIndex = (mNowOrderIndex + 1) % frames::LOOP_TICKS;
    return changed;
}

void CharacterAnimation::SetNowOrderIndex(int value) {
    mNowOrderIndex = (value >= 0 && value < frames::LOOP_TICKS) ? value : 0;
}

std::string CharacterAnimation::PictureName(int character, int picture) {
    return fmt::format("character_{0}_{1}", character, picture);
}

// No bounds check here: the setters and the wrap keep the position within 0 to 110.
int CharacterAnimation::PictureAt(int position) const {
    return frames::Order(mCharacterIndex, static_cast<int>(_status))[static_cast<std::size_t>(position)];
}

}  // namespace bunstack

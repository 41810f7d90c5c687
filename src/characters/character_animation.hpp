#pragma once

#include "characters/character_animation_status.hpp"

#include <string>

namespace bunstack {

// Which picture a character shows on each tick of its frame-order tables.
// Holds no widget: the caller shows PictureName() whenever a call reports a
// change.
class CharacterAnimation {
public:
    // Screens write the status directly; a change restarts at the next tick.
    CHARACTER_ANIMATION_STATUS _status = CHARACTER_ANIMATION_STATUS::idle;

    // Shows entry 0 of the character's table for the current status and
    // rewinds. Throws std::out_of_range for an id outside the roster.
    void SetCharacter(int index);

    // One tick. True when the picture changed.
    bool NextSprite();

    int nowOrderIndex() const { return mNowOrderIndex; }
    // A position outside the table rewinds to 0.
    void SetNowOrderIndex(int value);
    void InitIndex() { mNowOrderIndex = 0; }

    int CharacterIndex() const { return mCharacterIndex; }
    // The picture number last shown, -1 before any.
    int Picture() const { return mPrevIndexValue; }
    std::string PictureName() const { return PictureName(mCharacterIndex, mPrevIndexValue); }
    // "character_{id}_{picture}"
    static std::string PictureName(int character, int picture);

private:
    int PictureAt(int position) const;

    CHARACTER_ANIMATION_STATUS mPrevStatus = CHARACTER_ANIMATION_STATUS::idle;
    int mPrevIndexValue = -1;
    int mNowOrderIndex = 0;
    int mCharacterIndex = 0;
};

}  // namespace bunstack

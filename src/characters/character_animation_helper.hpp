#pragma once

#include "characters/character_animation.hpp"
#include "characters/character_animation_clock.hpp"
#include "characters/character_animation_status.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

#include <string>

namespace engine {
class Sprite;
}

namespace bunstack {

// Plays a character's frame loop on a sprite at 60 ticks per second while
// enabled. Screens choose the character with SetCharacter and the loop with
// _status; disabling stops the loop on the picture last shown.
class CharacterAnimationHelper : public engine::Component {
public:
    // The loop to play; a change restarts it at its first entry.
    CHARACTER_ANIMATION_STATUS _status = CHARACTER_ANIMATION_STATUS::idle;
    // The sprite to drive; the sprite on this node when left empty.
    engine::Ref<engine::Sprite> _sprite;

    // "character_{id}", the atlas holding a character's pictures.
    static std::string AtlasName(int character);

    // Shows entry 0 of the character's loop at once, even while disabled.
    void SetCharacter(int index);
    // One tick of the loop.
    void NextSprite();

    int nowOrderIndex() const { return mAnimation.nowOrderIndex(); }
    void SetNowOrderIndex(int value) { mAnimation.SetNowOrderIndex(value); }
    void InitIndex() { mAnimation.InitIndex(); }
    int CharacterIndex() const { return mAnimation.CharacterIndex(); }

protected:
    // Starts on the player's selected character.
    void Awake() override;
    void Update(float dt) override;

private:
    void ShowPicture();

    CharacterAnimation mAnimation;
    CharacterAnimationClock mClock;
};

}  // namespace bunstack

/*
 * Plays the frame loop on a sprite: Update turns frame time into ticks, each tick advances the
 * animation, and the sprite is set again only when the picture changes.
 */
#include "characters/character_animation_helper.hpp"

#include "data/user_data.hpp"
#include "engine/node.hpp"
#include "engine/ui/sprite.hpp"

#include <fmt/format.h>

namespace bunstack {

std::string CharacterAnimationHelper::AtlasName(int character) {
    return fmt::format("character_{0}", character);
}

void CharacterAnimationHelper::Awake() {
    const UserData* user = UserData::instance();
    // Without user data it starts on character 0.
    SetCharacter(user ? user->nowCharacter() : 0);
}

void CharacterAnimationHelper::SetCharacter(int index) {
    // Screens write this component's _status, so it is copied over before the animation reads its
    // own.
    mAnimation._status = _status;
    mAnimation.SetCharacter(index);
    ShowPicture();
}

void CharacterAnimationHelper::NextSprite() {
    mAnimation._status = _status;
    if (mAnimation.NextSprite()) ShowPicture();
}

void CharacterAnimationHelper::Update(float dt) {
    for (int ticks = mClock.Advance(dt); ticks > 0; --ticks) NextSprite();
}

void CharacterAnimationHelper::ShowPicture() {
    // Looked up only when unset, so a wired sprite is kept.
    if (!_sprite) _sprite = GetNode().GetComponent<engine::Sprite>();
    if (engine::Sprite* sprite = _sprite.Get()) {
        sprite->SetSprite(AtlasName(mAnimation.CharacterIndex()), mAnimation.PictureName());
    }
}

}  // namespace bunstack

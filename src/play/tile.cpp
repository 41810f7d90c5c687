/*
 * Holds a tile's ingredient and state; each Set raises the revision, while SetState does so only
 * when the state differs.
 */
#include "play/tile.hpp"

#include "core/food_names.hpp"

namespace bunstack {

void Tile::Set(const BurgerInfo& info, bool colorChange) {
    mInfo = info;
    if (colorChange) mState = TileState::Ready;
    ++mRevision;
}

void Tile::SetState(TileState state) {
    if (mState == state) return;
    mState = state;
    ++mRevision;
}

std::string Tile::PictureName() const {
    return FoodPictureName(mInfo, FOODVIEW_TYPE::Tile);
}

}  // namespace bunstack

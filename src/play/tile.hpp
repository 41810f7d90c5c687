#pragma once

#include "core/burger_info.hpp"

#include <cstdint>
#include <string>

namespace bunstack {

// Display state of a board tile. Only ready tiles react to a press.
enum class TileState : std::int32_t { Ready = 0, Used = 1, Failed = 2 };

// One board position (or the large tile showing the next layer): the
// ingredient it shows and whether it takes presses. The scene's tile view
// wraps one of these and applies it to its picture and button.
class Tile {
public:
    // Board position, assigned when the board is laid out.
    int index = 0;

    // Shows `info`; with colorChange the tile also becomes ready.
    void Set(const BurgerInfo& info, bool colorChange);

    // A bun tile matches both halves of its bun.
    bool IsMatch(const BurgerInfo& info) const { return Matches(mInfo, info); }
    static constexpr bool Matches(const BurgerInfo& shown, const BurgerInfo& wanted) {
        return shown == wanted || (IsBun(shown.type) && IsBun(wanted.type) && shown.index == wanted.index);
    }

    const BurgerInfo& Info() const { return mInfo; }
    TileState State() const { return mState; }
    bool IsReady() const { return mState == TileState::Ready; }
    void SetState(TileState state);

    // The tile picture of the shown ingredient ("Hamburger_Bread_2_Tile").
    std::string PictureName() const;

    // Grows on every change, so a view re-applies a tile only when it moved on.
    std::uint64_t Revision() const { return mRevision; }

private:
    BurgerInfo mInfo;
    TileState mState = TileState::Ready;
    std::uint64_t mRevision = 0;
};

}  // namespace bunstack

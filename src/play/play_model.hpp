#pragma once

#include "core/burger_info.hpp"
#include "core/play_mode.hpp"
#include "play/ingredient_draw.hpp"
#include "play/tile.hpp"
#include "play/tile_plan.hpp"

#include <optional>
#include <span>
#include <vector>

namespace engine {
class Random;
}

namespace bunstack {

// The rule core of the play scene: the order of one burger, the tile each
// layer is tapped on, what every board tile shows, and the judgement of a
// tapped tile. Scene_Play owns one and applies its tiles to the views; the
// model holds no timing and touches no widget.
class PlayModel {
public:
    static constexpr int MIN_TILES = 8;

    enum class OrderOutcome {
        MaxScoreReached,  // the game's last burger is done: no order was made
        Ready,            // order and plan are made; the board comes with Set_PlayTiles
    };

    // Throws std::invalid_argument for a board of fewer than MIN_TILES tiles
    // or a negative ingredient count.
    PlayModel(engine::Random& random, int tileCount, const FoodCounts& foodIndexLength);

    // Makes the next order and its plan. In Play mode the score moves on to
    // the burger now being built; in MakeMyBurger mode the order is the
    // custom burger (its first customLength layers) and the score its length;
    // any other mode keeps the order and plans it again.
    OrderOutcome Create_Play_Burger(PlayMode mode, int& playScore,
                                    std::span<const BurgerInfo> customBurger = {}, int customLength = 0);

    int GetGrade() { return mDraw.GetGrade(); }
    void MakeBurger_Bread();
    void MakeBurger_Inside();
    void MakeMatchTiles();

    // Puts every planned layer (the earliest one per tile) and a decoy on each
    // spare tile, and shows layer 0 on the match tile.
    void Set_PlayTiles();

    // After the order advanced: the tile of the layer seven places back is no
    // longer reserved, so it shows the next layer planned on it or a decoy.
    // Returns that tile's index for the refresh effect, or nothing.
    std::optional<int> Set_TaleTile();

    // Judges a press on board tile `index`. Only a ready tile can match: the
    // expected tile, or any tile showing an ingredient equal to the expected
    // one; when that tile is planned for a later layer and the expected tile
    // can serve that layer, the two tiles trade roles for the rest of the order.
    // Throws std::out_of_range for an index off the board.
    bool IsMatchTile(int index);

    // The model half of Play_Next: the next layer becomes current and shows
    // on the match tile. Throws std::logic_error past the last layer.
    void AdvanceOrder();

    // Failed tiles take presses again (used ones stay used).
    void ReadyFailedTiles();

    // Replaces the order directly; the score and plan are left alone.
    void SetOrder(std::span<const BurgerInfo> order);

    std::span<const BurgerInfo> burger() const {
        return {mBurger.data(), static_cast<std::size_t>(mBurgerLength)};
    }
    int burgerLength() const { return mBurgerLength; }
    int nowMatchIndex() const { return mNowMatchIndex; }
    int matchTileIndex() const { return mMatchTileIndex; }
    const TilePlan& plan() const { return mPlan; }
    int TileCount() const { return static_cast<int>(mTiles.size()); }
    std::span<Tile> tiles() { return mTiles; }
    std::span<const Tile> tiles() const { return mTiles; }
    Tile& matchTile() { return mMatchTile; }
    const Tile& matchTile() const { return mMatchTile; }
    const IngredientDraw& draw() const { return mDraw; }

private:
    void SetLength(int length);
    void ShowDecoy(Tile& tile, int fromLayer, int toLayer);

    engine::Random& mRandom;
    IngredientDraw mDraw;
    std::vector<Tile> mTiles;
    Tile mMatchTile;
    std::vector<BurgerInfo> mBurger;
    int mBurgerLength = 0;
    TilePlan mPlan;
    int mNowMatchIndex = 0;
    int mMatchTileIndex = 0;
};

}  // namespace bunstack

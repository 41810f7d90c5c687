#include "play/play_model.hpp"

#include "data/design_tables.hpp"
#include "engine/random.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace bunstack {

namespace {

// The longest order a game can ask for, both buns included.
constexpr int ORDER_CAPACITY = DesignTables::maxScore + 2;

}  // namespace

PlayModel::PlayModel(engine::Random& random, int tileCount, const FoodCounts& foodIndexLength)
    : mRandom(random), mDraw(random, foodIndexLength), mPlan(ORDER_CAPACITY) {
    if (tileCount < MIN_TILES) {
        throw std::invalid_argument("play board needs at least " + std::to_string(MIN_TILES) +
                                    " tiles, got " + std::to_string(tileCount));
    }
    mTiles.resize(static_cast<std::size_t>(tileCount));
    for (int k = 0; k < tileCount; ++k) mTiles[static_cast<std::size_t>(k)].index = k;
    mBurger.resize(ORDER_CAPACITY);
}

PlayModel::OrderOutcome PlayModel::Create_Play_Burger(PlayMode mode, int& playScore,
                                                      std::span<const BurgerInfo> customBurger,
                                                      int customLength) {
    if (playScore >= DesignTables::maxScore) return OrderOutcome::MaxScoreReached;
    mNowMatchIndex = 0;
    if (mode == PlayMode::Play) {
        playScore += 1;
        SetLength(DesignTables::GetBurgerLength(playScore));
        MakeBurger_Bread();
        MakeBurger_Inside();
    } else if (mode == PlayMode::MakeMyBurger) {
        // A length beyond the layers actually handed over would read past them.
        const int length = std::clamp(customLength, 0, static_cast<int>(customBurger.size()));
        SetOrder(customBurger.first(static_cast<std::size_t>(length)));
        playScore = length;
    }
    MakeMatchTiles();
    return OrderOutcome::Ready;
}

void PlayModel::SetLength(int length) {
    mBurgerLength = std::max(0, length);
    if (static_cast<int>(mBurger.size()) < mBurgerLength)
        mBurger.resize(static_cast<std::size_t>(mBurgerLength));
}

void PlayModel::SetOrder(std::span<const BurgerInfo> order) {
    SetLength(static_cast<int>(order.size()));
    std::copy(order.begin(), order.end(), mBurger.begin());
}

void PlayModel::MakeBurger_Bread() {
    mDraw.MakeBurger_Bread(std::span(mBurger).first(static_cast<std::size_t>(mBurgerLength)));
}

void PlayModel::MakeBurger_Inside() {
    mDraw.MakeBurger_Inside(std::span(mBurger).first(static_cast<std::size_t>(mBurgerLength)));
}

void PlayModel::MakeMatchTiles() {
    mPlan.MakeMatchTiles(mRandom, mBurgerLength, TileCount());
    mMatchTileIndex = mBurgerLength > 0 ? mPlan.TileOf(mNowMatchIndex) : -1;
}

void PlayModel::ShowDecoy(Tile& tile, int fromLayer, int toLayer) {
    const auto tested = burger().subspan(static_cast<std::size_t>(fromLayer),
                                         static_cast<std::size_t>(std::max(0, toLayer - fromLayer)));
    if (const auto decoy = mDraw.DrawDecoy(tested)) {
        tile.Set(*decoy, true);
    } else {
        // Nothing can stand in without matching a layer: keep the tile out of play.
        tile.SetState(TileState::Used);
    }
}

void PlayModel::Set_PlayTiles() {
    for (Tile& tile : mTiles) {
        if (const auto layer = mPlan.FirstLayerOn(tile.index, 0)) {
            tile.Set(mBurger[static_cast<std::size_t>(*layer)], true);
        } else {
            ShowDecoy(tile, 0, std::min(TileCount(), mBurgerLength));
        }
    }
    if (mBurgerLength > 0) mMatchTile.Set(mBurger[0], true);
}

std::optional<int> PlayModel::Set_TaleTile() {
    const int reach = mPlan.TaleScale() + 1;
    if (mNowMatchIndex < reach) return std::nullopt;
    const int freed = mPlan.TileOf(mNowMatchIndex - reach);
    Tile& tile = mTiles[static_cast<std::size_t>(freed)];
    if (const auto layer = mPlan.FirstLayerOn(freed, mNowMatchIndex)) {
        tile.Set(mBurger[static_cast<std::size_t>(*layer)], true);
    } else {
        ShowDecoy(tile, mNowMatchIndex, mBurgerLength);
    }
    return freed;
}

bool PlayModel::IsMatchTile(int index) {
    if (index < 0 || index >= TileCount()) {
        throw std::out_of_range("tapped tile " + std::to_string(index) + " is off a board of " +
                                std::to_string(TileCount()) + " tiles");
    }
    const Tile& tapped = mTiles[static_cast<std::size_t>(index)];
    // Used and failed tiles take no press; judging them anyway (the tutorial
    // hand walks every tile) must not reshuffle the plan.
    if (!tapped.IsReady() || mNowMatchIndex >= mBurgerLength) return false;
    if (index == mMatchTileIndex) return true;
    if (!tapped.IsMatch(mBurger[static_cast<std::size_t>(mNowMatchIndex)])) return false;
    // The tapped tile shows the expected ingredient (or the other half of its
    // bun). If it is kept for a later layer, the two tiles trade roles, but
    // only when the tile left behind can serve that layer: a tile still
    // showing a layer that was matched elsewhere is refreshed for its next
    // layer in time anyway, and a trade would strand that layer on a tile
    // showing something else.
    const int planned = mPlan.TileOf(mNowMatchIndex);
    if (const auto later = mPlan.FirstLayerOn(index, mNowMatchIndex)) {
        const Tile& left = mTiles[static_cast<std::size_t>(planned)];
        if (left.IsMatch(mBurger[static_cast<std::size_t>(*later)]))
            mPlan.Exchange(mNowMatchIndex, planned, index);
    }
    mMatchTileIndex = index;
    return true;
}

void PlayModel::AdvanceOrder() {
    if (mNowMatchIndex + 1 >= mBurgerLength) {
        throw std::logic_error("order advanced past its last layer " + std::to_string(mBurgerLength - 1));
    }
    ++mNowMatchIndex;
    mMatchTileIndex = mPlan.TileOf(mNowMatchIndex);
    mMatchTile.Set(mBurger[static_cast<std::size_t>(mNowMatchIndex)], true);
}

void PlayModel::ReadyFailedTiles() {
    for (Tile& tile : mTiles) {
        if (tile.State() == TileState::Failed) tile.SetState(TileState::Ready);
    }
}

}  // namespace bunstack

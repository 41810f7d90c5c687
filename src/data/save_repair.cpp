/*
 * Brings a loaded SaveData into the ranges the game works with and reports each correction. The
 * food book and the burger list are sized first, then every remaining burger is repaired in place.
 * Repair and Holds apply the same limits, so Holds is true after Repair, and a second Repair finds
 * nothing to report.
 */
#include "data/save_repair.hpp"

#include <algorithm>
#include <string>

namespace bunstack {

namespace {

bool LayerFits(const BurgerInfo& layer) {
    return IsFoodType(static_cast<int>(layer.type)) && layer.index >= 0 && layer.index < FOOD_INDEX_MAX;
}

bool BurgerFits(const ReplayBurger& burger) {
    return burger.character >= 0 && burger.character < CHARACTER_MAX && burger.stage >= 0 &&
           std::all_of(burger.burgerInfo.begin(), burger.burgerInfo.end(), LayerFits);
}

void RepairBurger(ReplayBurger& burger, const std::string& path, DocumentReport& report) {
    auto& layers = burger.burgerInfo;
    // remove_if moves the fitting layers forward in their order. The leftovers from kept to the
    // end are counted before erase, which invalidates kept.
    const auto kept =
        std::remove_if(layers.begin(), layers.end(), [](const BurgerInfo& l) { return !LayerFits(l); });
    if (kept != layers.end()) {
        report.AddRepair(path + ".burgerInfo",
                         std::to_string(layers.end() - kept) + " layers out of range dropped");
        layers.erase(kept, layers.end());
    }
    if (burger.character < 0 || burger.character >= CHARACTER_MAX) {
        report.AddRepair(path + ".character", std::to_string(burger.character) + " is no character, 0 used");
        burger.character = 0;
    }
    if (burger.stage < 0) {
        report.AddRepair(path + ".stage", std::to_string(burger.stage) + " below 0, 0 used");
        burger.stage = 0;
    }
}

}  // namespace

void SaveRepair::Repair(SaveData& data, DocumentReport& report) {
    auto& book = data.mFoodbook;
    if (book.size() != static_cast<std::size_t>(FOOD_TYPE_COUNT)) {
        report.AddRepair("mFoodbook", std::to_string(book.size()) + " food types fitted to " +
                                          std::to_string(FOOD_TYPE_COUNT));
        // Shrinking cuts entries from the end, while growing appends locked ones.
        book.resize(FOOD_TYPE_COUNT);
    }

    auto& mine = data.mReplayMyBurger;
    if (mine.size() > static_cast<std::size_t>(MYBURGER_MAX)) {
        const auto dropped = mine.size() - MYBURGER_MAX;
        report.AddRepair("mReplayMyBurger", std::to_string(dropped) + " oldest burgers dropped past " +
                                                std::to_string(MYBURGER_MAX));
        // The oldest come first, so the front is cut: of 33 burgers, 0 to 2 go.
        mine.erase(mine.begin(), mine.begin() + static_cast<std::ptrdiff_t>(dropped));
    }
    for (std::size_t i = 0; i < mine.size(); ++i) {
        // Indices in the report are positions after that cut, so [0] was [3] in the example of 33.
        RepairBurger(mine[i], "mReplayMyBurger[" + std::to_string(i) + "]", report);
    }
    RepairBurger(data.mReplayBestBurger, "mReplayBestBurger", report);
}

// Checks without changing anything. Titles and replay flags have no limits to check.
bool SaveRepair::Holds(const SaveData& data) {
    return data.mFoodbook.size() == static_cast<std::size_t>(FOOD_TYPE_COUNT) &&
           data.mReplayMyBurger.size() <= static_cast<std::size_t>(MYBURGER_MAX) &&
           std::all_of(data.mReplayMyBurger.begin(), data.mReplayMyBurger.end(), BurgerFits) &&
           BurgerFits(data.mReplayBestBurger);
}

}  // namespace bunstack

#pragma once

#include "core/wiring.hpp"
#include "data/save_data.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace bunstack {

class MyBurger_Button;
class MyBurgerListScroll;

// The lobby's list of saved custom burgers: one row per burger in the order
// they were saved, a "k/30" count under the last row. A tap on a row replays
// the burger in the showcase; holding a row deletes it. While the panel is
// open the back key closes it.
class UI_ListOfMyBurger : public engine::Component, public Wired {
public:
    static constexpr float ROW_APART = 70.0f;
    static constexpr float COUNT_ABOVE_NEXT_ROW = 15.0f;
    // Text cells (a Latin letter is one, a Hangul or kana glyph two) a row
    // has room for.
    static constexpr int ROW_TEXT_CELLS = 27;

    // Scene content: MYBURGER_MAX rows, top first.
    std::vector<engine::Ref<MyBurger_Button>> _myBurger;
    engine::Ref<engine::Label> _count;
    engine::Ref<engine::Node> _deleteGuide;
    engine::Ref<engine::Node> _empty;  // said while nothing is saved
    engine::Ref<MyBurgerListScroll> _scroll;

    // "Title [ layers ]", the title shown exactly as typed, shortened with
    // an ellipsis when it runs past maxCells.
    static std::string RowText(const ReplayBurger& burger, int maxCells = ROW_TEXT_CELLS);

    // Rows, labels, badges and the count from the saved burgers.
    void RefreshView();

    void OnClick_MyBurger(MyBurger_Button& myBurger);
    // Called by a row whose delete gauge is full.
    void Delete_MyBurger(MyBurger_Button& myBurger);
    void OnClick_Close();

    // The row's place in the list; 0 for a row that is not there.
    int IndexOf(const MyBurger_Button& myBurger) const;

    void CheckWiring() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bunstack

/*
 * Maps a fixed set of row objects onto the saved burgers by index: row i shows burger i, and rows
 * past the saved count are switched off. RefreshView rebuilds the view from UserData, so a tap or
 * a delete changes the data first and refreshes afterwards. The back key callback is registered
 * when the panel is enabled and removed when it is disabled. Titles are measured in text cells
 * rather than bytes, so that wide glyphs count for the room they take.
 */
#include "custom/ui_list_of_my_burger.hpp"

#include "core/callbacks.hpp"
#include "core/text_keys.hpp"
#include "custom/my_burger_button.hpp"
#include "custom/my_burger_list_scroll.hpp"
#include "data/user_data.hpp"
#include "engine/localization.hpp"
#include "engine/localization_format.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/ui/label.hpp"
#include "engine/utf8.hpp"
#include "engine/world.hpp"
#include "flow/backkey_manager.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_menu.hpp"
#include "results/showcase_replay.hpp"
#include "sound/play_effect.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace bunstack {

namespace {

constexpr std::string_view kRowPattern = "{0} [ {1} ]";
constexpr std::string_view kEllipsis = "\u2026";
// Half the count's text height and a little air under it: where the list ends.
constexpr float kCountBelowCentre = 24.0f;

int Cells(std::string_view text) {
    int cells = 0;
    std::size_t pos = 0;
    // DecodeNext moves pos past each character it returns and ends the loop with an empty
    // optional.
    while (const std::optional<char32_t> cp = engine::utf8::DecodeNext(text, pos))
        cells += engine::utf8::IsWide(*cp) ? 2 : 1;
    return cells;
}

// The title cut to at most `cells` text cells, never inside a character.
std::string CutToCells(std::string_view text, int cells) {
    std::string out;
    std::size_t pos = 0;
    int used = 0;
    while (const std::optional<char32_t> cp = engine::utf8::DecodeNext(text, pos)) {
        used += engine::utf8::IsWide(*cp) ? 2 : 1;
        // Tested before appending, so a wide glyph that would straddle the limit is left out: with
        // 3 cells, two wide glyphs give 2 and then 4, and one is kept.
        if (used > cells) break;
        engine::utf8::Append(out, *cp);
    }
    return out;
}

int SavedCount() {
    // Capped at MYBURGER_MAX, so a longer saved list never counts past the rows the panel is meant
    // to hold.
    return std::min(static_cast<int>(UserData::Required().replayMyBurger().size()), UserData::MYBURGER_MAX);
}

}  // namespace

std::string UI_ListOfMyBurger::RowText(const ReplayBurger& burger, int maxCells) {
    // A title is what the player typed: one line, no stray bytes.
    std::string title = engine::utf8::DropControlChars(engine::utf8::Sanitize(burger.title));
    const std::string layers = std::to_string(burger.burgerInfo.size());
    // The pattern is measured with an empty title to find what the rest takes. With 12 layers " [
    // 12 ]" is 7 cells, which leaves 20 of 27 for the title. More digits in the layer count leave
    // less.
    const int room = maxCells - Cells(engine::FormatPattern(kRowPattern, {"", layers}));
    if (Cells(title) > room)
        title = CutToCells(title, std::max(0, room - Cells(kEllipsis))) + std::string(kEllipsis);
    return engine::FormatPattern(kRowPattern, {title, layers});
}

int UI_ListOfMyBurger::IndexOf(const MyBurger_Button& myBurger) const {
    for (std::size_t i = 0; i < _myBurger.size(); ++i)
        if (_myBurger[i].Get() == &myBurger) return static_cast<int>(i);
    return 0;
}

void UI_ListOfMyBurger::Awake() {
    RequireWiring(*this);
}

void UI_ListOfMyBurger::CheckWiring() const {
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_myBurger))
        .Need(BUNSTACK_WIRED(_count))
        .Need(BUNSTACK_WIRED(_deleteGuide))
        .Need(BUNSTACK_WIRED(_empty))
        .Need(BUNSTACK_WIRED(_scroll))
        .Done();
}

void UI_ListOfMyBurger::OnEnable() {
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RegisterBackkeyCallback(Callback::Of<&UI_ListOfMyBurger::OnClick_Close>(this));
    // Each opening starts at the top of the list, whatever the scroll was when it last closed.
    _scroll->ScrollTo(0.0f);
    RefreshView();
}

void UI_ListOfMyBurger::OnDisable() {
    // The saved state is refreshed before the lobby menu redraws. Each singleton is skipped when
    // its instance is null, while RefreshView requires UserData to exist.
    if (UserData* user = UserData::instance()) user->Refresh_New_MyBurger();
    if (Scene_Main* lobby = Scene_Main::instance()) lobby->Menu().RefreshView();
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RemoveBackkeyCallback(Callback::Of<&UI_ListOfMyBurger::OnClick_Close>(this));
}

void UI_ListOfMyBurger::RefreshView() {
    UserData& user = UserData::Required();
    const int count = SavedCount();
    // The first row is the anchor. Index 0 is put back at y0 below, so repeated refreshes don't
    // make the list drift.
    const float y0 = _myBurger.front()->GetNode().position.y;

    for (std::size_t i = 0; i < _myBurger.size(); ++i) {
        MyBurger_Button& row = *_myBurger[i];
        const int index = static_cast<int>(i);
        if (index >= count) {
            row.GetNode().SetActive(false);
            continue;
        }
        const ReplayBurger& burger = user.replayMyBurger()[i];
        row._label->SetText(RowText(burger));
        row._newIcon->SetActive(!burger.isReplayed);
        row.GetNode().position = {0.0f, y0 - ROW_APART * static_cast<float>(index), 0.0f};
        // A row object can now stand for another burger, as after a delete, so its gauge must not
        // keep the old fill.
        row.SetFillAmount(0.0f);
        row.GetNode().SetActive(true);
    }

    // The count sits 15 above where the next row would be. With 3 burgers the rows are at y0, y0 -
    // 70 and y0 - 140, and the count is at y0 - 210 + 15 = y0 - 195.
    const float countY = y0 - ROW_APART * static_cast<float>(count) + COUNT_ABOVE_NEXT_ROW;
    _count->SetText(GetWorld().GetServices().GetLocalization().Format(text_keys::kMyBurgerListCount, count,
                                                                      UserData::MYBURGER_MAX));
    _count->GetNode().position = {0.0f, countY, 0.0f};
    _deleteGuide->SetActive(count > 0);
    _empty->SetActive(count == 0);
    // The height runs from the top of the view down to 24 below the count's centre, so it grows by
    // 70 with each burger.
    _scroll->SetContentHeight(_scroll->viewTop - (countY - kCountBelowCentre));
}

void UI_ListOfMyBurger::OnClick_MyBurger(MyBurger_Button& myBurger) {
    if (myBurger.isPressForDelete) return;  // the release of a delete gesture
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    const int index = IndexOf(myBurger);
    if (index >= SavedCount()) return;
    UserData& user = UserData::Required();
    // Comes before the refreshes, since they draw from the saved data and the row's badge depends
    // on isReplayed.
    user.Set_Replayed_MyBurger(index);
    Scene_Main& lobby = Scene_Main::Required();
    lobby.RefreshView();
    lobby.Menu().RefreshView();
    RefreshView();
    // The lobby and this panel stay loaded under the showcase.
    StartShowcaseReplay(*this, PlayMode::MyBurgerView,
                        user.replayMyBurger()[static_cast<std::size_t>(index)]);
}

void UI_ListOfMyBurger::Delete_MyBurger(MyBurger_Button& myBurger) {
    const int index = IndexOf(myBurger);
    // The index is checked against the current count, so a row beyond the saved burgers deletes
    // nothing.
    if (index < SavedCount()) UserData::Required().Delete_MyBurger(index);
    RefreshView();  // the burgers below move up a row
}

void UI_ListOfMyBurger::OnClick_Close() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    GetNode().SetActive(false);
}

}  // namespace bunstack

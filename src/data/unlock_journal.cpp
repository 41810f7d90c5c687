/*
 * Writes and reads the compact list of food book unlocks kept beside the save document. Append
 * only adds text, while Apply checks each entry before touching the food book, so a damaged entry
 * costs that entry alone.
 */
#include "data/unlock_journal.hpp"

#include <charconv>

namespace bunstack {

namespace {

// The whole text must be one number: "12x" fails because parsing stops before the x. "-1" is read,
// and the range check in Apply turns it away.
bool ReadInt(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string UnlockJournal::Append(std::string_view journal, FOOD_TYPE type, int index) {
    std::string out(journal);
    if (!out.empty()) out += ',';
    out += std::to_string(static_cast<int>(type));
    out += ':';
    out += std::to_string(index);
    return out;
}

void UnlockJournal::Apply(std::string_view journal, SaveData& data, DocumentReport& report) {
    std::size_t position = 0;
    while (position < journal.size()) {
        std::size_t comma = journal.find(',', position);
        if (comma == std::string_view::npos) comma = journal.size();
        const std::string_view entry = journal.substr(position, comma - position);
        // For "1:2,3:4" the first entry ends at 3 and the next starts at 4. The last one moves
        // position past the end, which stops the loop.
        position = comma + 1;

        const std::size_t colon = entry.find(':');
        int type = -1;
        int index = -1;
        const bool read = colon != std::string_view::npos && ReadInt(entry.substr(0, colon), type) &&
                          ReadInt(entry.substr(colon + 1), index);
        if (!read || type < 0 || static_cast<std::size_t>(type) >= data.mFoodbook.size() || index < 0 ||
            index >= FOOD_INDEX_MAX) {
            report.AddProblem("(unlocks)", "no food book slot '" + std::string(entry) + "'");
            continue;
        }
        FoodInfo& food = data.mFoodbook[static_cast<std::size_t>(type)];
        const auto i = static_cast<std::size_t>(index);
        // An entry already in the document changes nothing, so applying a journal twice is
        // harmless.
        if (food.isUnlocked[i]) continue;
        food.isUnlocked[i] = true;
        if (static_cast<FOOD_TYPE>(type) == FOOD_TYPE::Top) food.isClicked[i] = true;
    }
}

}  // namespace bunstack

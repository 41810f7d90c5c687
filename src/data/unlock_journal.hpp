#pragma once

#include "core/food_type.hpp"
#include "data/document_report.hpp"
#include "data/save_data.hpp"

#include <string>
#include <string_view>

namespace bunstack {

// Ingredients met for the first time since the save document was last
// written, as "type:index" pairs separated by commas. A first unlock in the
// middle of a burger writes this short text rather than the whole document;
// the next save of the document takes them in and empties it.
class UnlockJournal {
public:
    // The text with one more unlock.
    static std::string Append(std::string_view journal, FOOD_TYPE type, int index);

    // Applies every unlock of the journal to data's food book (a top bun is
    // also opened, as when it was unlocked); an entry that cannot be read is
    // listed in the report and skipped.
    static void Apply(std::string_view journal, SaveData& data, DocumentReport& report);
};

}  // namespace bunstack

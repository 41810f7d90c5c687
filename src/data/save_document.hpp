#pragma once

#include "data/document_report.hpp"
#include "data/save_data.hpp"

#include <string>
#include <string_view>

namespace bunstack {

// The save document's text form: JSON, pretty-printed, members in declaration
// order.
class SaveDocument {
public:
    static std::string Write(const SaveData& data);

    // Overlays the document onto data: members present replace, members absent
    // keep their values. A part that cannot be read (wrong type, not JSON at
    // all) keeps data's value and is listed in the report; arrays of flags are
    // fitted to FOOD_INDEX_MAX entries. Ranges are left to SaveRepair.
    static DocumentReport Overlay(std::string_view text, SaveData& data);
};

}  // namespace bunstack

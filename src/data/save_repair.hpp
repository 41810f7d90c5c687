#pragma once

#include "data/document_report.hpp"
#include "data/save_data.hpp"

namespace bunstack {

// Puts a freshly read SaveData back in range so that nothing later indexes
// out of an array: six food types, at most MYBURGER_MAX saved burgers (the
// newest kept), only layers whose type is a FOOD_TYPE and whose index fits the
// food book, and character ids of the roster.
class SaveRepair {
public:
    static void Repair(SaveData& data, DocumentReport& report);

    // True when data already satisfies everything Repair establishes.
    static bool Holds(const SaveData& data);
};

}  // namespace bunstack

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bunstack {

// What reading a save document found besides the values themselves.
struct DocumentReport {
    // A hostile document could yield millions of lines; the first few say enough.
    static constexpr std::size_t MAX_LISTED = 20;

    // Some or all of the text could not be read (not JSON, truncated, a member
    // of the wrong type); what could not be read kept its previous value.
    bool unreadable = false;
    std::vector<std::string> problems;  // "path: what", one per unreadable part
    std::vector<std::string> repairs;   // "path: what", one per value put back in range
    std::size_t repairCount = 0;        // all repairs, also those not listed

    void AddProblem(std::string_view path, std::string_view what) {
        unreadable = true;
        if (problems.size() < MAX_LISTED) problems.push_back(std::string(path) + ": " + std::string(what));
    }
    void AddRepair(std::string_view path, std::string_view what) {
        ++repairCount;
        if (repairs.size() < MAX_LISTED) repairs.push_back(std::string(path) + ": " + std::string(what));
    }

    bool Clean() const { return !unreadable && repairCount == 0; }
};

}  // namespace bunstack

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CsvRecord {
    std::size_t line = 0;  // 1-based line where the record starts
    std::vector<std::string> fields;
};

// RFC 4180 text: fields separated by commas, records by LF or CRLF; a quoted
// field may hold commas, doubled quotes and line breaks (CRLF inside one
// becomes LF). A leading UTF-8 byte order mark is skipped and blank lines are
// dropped. Throws std::runtime_error "<sourceName>:<line>: <problem>".
std::vector<CsvRecord> ParseCsv(std::string_view text, std::string_view sourceName);

}  // namespace engine

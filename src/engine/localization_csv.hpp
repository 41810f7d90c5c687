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

// A record that could not be read: where it starts and what is wrong, as
// "<sourceName>:<line>: <problem>".
struct CsvProblem {
    std::size_t line = 0;
    std::string message;
};

struct CsvSalvage {
    std::vector<CsvRecord> records;
    std::vector<CsvProblem> problems;
};

// RFC 4180 text: fields separated by commas, records by LF or CRLF; a quoted
// field may hold commas, doubled quotes and line breaks (CRLF inside one
// becomes LF). A leading UTF-8 byte order mark is skipped and blank lines are
// dropped.
//
// SalvageCsv reads every record it can: one with a fault (a quote never
// closed, text after a closing quote, a quote inside an unquoted field) is
// left out with its problem, and reading goes on at the line after the one
// where that record began, so one bad row costs that row.
CsvSalvage SalvageCsv(std::string_view text, std::string_view sourceName);
// All or nothing: throws std::runtime_error with the first problem.
std::vector<CsvRecord> ParseCsv(std::string_view text, std::string_view sourceName);

}  // namespace engine

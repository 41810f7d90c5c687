/*
 * Turns CSV text into records in one forward pass over a position and a line counter that the
 * readers share. ReadAll asks ReadRecord for one record at a time, ReadRecord asks ReadField for
 * its fields, and a field that opens with a quote goes to ReadQuoted. Bad input throws a Fault
 * from the field readers; ReadAll catches it, notes the problem and moves the position on.
 * SalvageCsv hands back both lists, while ParseCsv turns the first problem into an exception.
 */
#include "engine/localization_csv.hpp"

#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A fault in the record being read.
struct Fault {
    std::string problem;
};

class CsvReader {
public:
    CsvReader(std::string_view text, std::string_view sourceName) : mText(text), mSource(sourceName) {
        if (mText.substr(0, kBom.size()) == kBom) mText.remove_prefix(kBom.size());
    }

    CsvSalvage ReadAll() {
        CsvSalvage result;
        while (mPos < mText.size()) {
            const std::size_t start = mPos;
            const std::size_t startLine = mLine;
            try {
                CsvRecord record = ReadRecord();
                // A line holding just "" also counts as blank, while a lone comma gives two empty
                // fields and is kept.
                const bool blank = record.fields.size() == 1 && record.fields.front().empty();
                if (!blank) result.records.push_back(std::move(record));
            } catch (const Fault& fault) {
                result.problems.push_back({startLine, std::string(mSource) + ":" + std::to_string(startLine) +
                                                          ": " + fault.problem});
                SkipToLineAfter(start, startLine);
            }
        }
        return result;
    }

private:
    [[noreturn]] static void Fail(std::string problem) { throw Fault{std::move(problem)}; }

    // What follows a bad record's first line is read afresh: a quote that
    // never closed must not swallow the rows after it.
    void SkipToLineAfter(std::size_t start, std::size_t startLine) {
        const std::size_t newline = mText.find('\n', start);
        mPos = newline == std::string_view::npos ? mText.size() : newline + 1;
        mLine = startLine + 1;
    }

    // A \r without a \n after it is ordinary field data, not a line end.
    bool AtLineEnd() const {
        return mPos >= mText.size() || mText[mPos] == '\n' ||
               (mText[mPos] == '\r' && mPos + 1 < mText.size() && mText[mPos + 1] == '\n');
    }

    void SkipLineEnd() {
        if (mPos < mText.size() && mText[mPos] == '\r') ++mPos;
        if (mPos < mText.size() && mText[mPos] == '\n') {
            ++mPos;
            ++mLine;
        }
    }

    CsvRecord ReadRecord() {
        CsvRecord record;
        record.line = mLine;
        for (;;) {
            record.fields.push_back(ReadField());
            if (AtLineEnd()) {
                SkipLineEnd();
                return record;
            }
            // ReadField returns at a comma or a line end, so only a comma can be here. For "a,"
            // the next pass adds an empty last field.
            ++mPos;  // the comma
        }
    }

    std::string ReadField() {
        if (mPos < mText.size() && mText[mPos] == '"') return ReadQuoted();
        std::string field;
        while (!AtLineEnd() && mText[mPos] != ',') {
            if (mText[mPos] == '"') Fail("quote inside an unquoted field");
            field.push_back(mText[mPos++]);
        }
        return field;
    }

    std::string ReadQuoted() {
        ++mPos;  // opening quote
        std::string field;
        for (;;) {
            if (mPos >= mText.size()) Fail("quoted field is never closed");
            const char c = mText[mPos++];
            if (c == '"') {
                // A doubled quote stands for one: "a""b" reads as a"b.
                if (mPos < mText.size() && mText[mPos] == '"') {
                    field.push_back('"');
                    ++mPos;
                    continue;
                }
                if (!AtLineEnd() && mText[mPos] != ',') Fail("text after a closing quote");
                return field;
            }
            // Only the \r is dropped; the \n comes round on the next pass, where it is counted and
            // stored.
            if (c == '\r' && mPos < mText.size() && mText[mPos] == '\n') continue;  // CRLF -> LF
            if (c == '\n') ++mLine;
            field.push_back(c);
        }
    }

    std::string_view mText;
    std::string_view mSource;
    std::size_t mPos = 0;
    std::size_t mLine = 1;
};

}  // namespace

CsvSalvage SalvageCsv(std::string_view text, std::string_view sourceName) {
    return CsvReader(text, sourceName).ReadAll();
}

std::vector<CsvRecord> ParseCsv(std::string_view text, std::string_view sourceName) {
    CsvSalvage read = SalvageCsv(text, sourceName);
    if (!read.problems.empty()) throw std::runtime_error(read.problems.front().message);
    return std::move(read.records);
}

}  // namespace engine

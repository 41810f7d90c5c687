#include "engine/localization_csv.hpp"

#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

class CsvReader {
public:
    CsvReader(std::string_view text, std::string_view sourceName) : mText(text), mSource(sourceName) {
        if (mText.substr(0, kBom.size()) == kBom) mText.remove_prefix(kBom.size());
    }

    std::vector<CsvRecord> ReadAll() {
        std::vector<CsvRecord> records;
        while (mPos < mText.size()) {
            CsvRecord record = ReadRecord();
            const bool blank = record.fields.size() == 1 && record.fields.front().empty();
            if (!blank) records.push_back(std::move(record));
        }
        return records;
    }

private:
    [[noreturn]] void Fail(std::size_t line, std::string_view problem) const {
        throw std::runtime_error(std::string(mSource) + ":" + std::to_string(line) + ": " +
                                 std::string(problem));
    }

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
            ++mPos;  // the comma
        }
    }

    std::string ReadField() {
        if (mPos < mText.size() && mText[mPos] == '"') return ReadQuoted();
        std::string field;
        while (!AtLineEnd() && mText[mPos] != ',') {
            if (mText[mPos] == '"') Fail(mLine, "quote inside an unquoted field");
            field.push_back(mText[mPos++]);
        }
        return field;
    }

    std::string ReadQuoted() {
        const std::size_t startLine = mLine;
        ++mPos;  // opening quote
        std::string field;
        for (;;) {
            if (mPos >= mText.size()) Fail(startLine, "quoted field is never closed");
            const char c = mText[mPos++];
            if (c == '"') {
                if (mPos < mText.size() && mText[mPos] == '"') {
                    field.push_back('"');
                    ++mPos;
                    continue;
                }
                if (!AtLineEnd() && mText[mPos] != ',') Fail(mLine, "text after a closing quote");
                return field;
            }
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

std::vector<CsvRecord> ParseCsv(std::string_view text, std::string_view sourceName) {
    return CsvReader(text, sourceName).ReadAll();
}

}  // namespace engine

/*
 * Appends JSON to the caller's string as calls arrive. Item places the comma and line break before
 * each key, value or opening bracket, guided by a per-container empty flag and the after-key mark.
 * Every Begin needs its matching End.
 */
#include "data/pretty_json_writer.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>

namespace bunstack {

void PrettyJsonWriter::Key(std::string_view name) {
    Item();
    mOut += '"';
    mOut += name;
    mOut += "\": ";
    mAfterKey = true;
}

void PrettyJsonWriter::Value(bool value) {
    Item();
    mOut += value ? "true" : "false";
}

void PrettyJsonWriter::Value(int value) {
    Item();
    // The longest int, -2147483648, takes 11 characters, so 16 suffice.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    mOut.append(digits, end);
}

void PrettyJsonWriter::Value(std::string_view text) {
    Item();
    // nlohmann escapes; a byte that is not UTF-8 becomes U+FFFD rather than
    // failing the save.
    mOut += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void PrettyJsonWriter::Item() {
    // A value following its key stays on the key's line.
    if (mAfterKey) {
        mAfterKey = false;
        return;
    }
    if (mDepth == 0) return;
    if (!mEmpty[mDepth - 1]) mOut += ',';
    mEmpty[mDepth - 1] = false;
    NewLine();
}

void PrettyJsonWriter::Open(char bracket) {
    Item();
    if (mDepth == MAX_DEPTH)
        throw std::logic_error("PrettyJsonWriter: nested deeper than " + std::to_string(MAX_DEPTH));
    mOut += bracket;
    mEmpty[mDepth++] = true;
}

void PrettyJsonWriter::Close(char bracket) {
    // Depth drops first, so the bracket lines up with the container's own level.
    const bool empty = mEmpty[--mDepth];
    if (!empty) NewLine();
    mOut += bracket;
}

void PrettyJsonWriter::NewLine() {
    mOut += '\n';
    mOut.append(mDepth * 4, ' ');
}

}  // namespace bunstack

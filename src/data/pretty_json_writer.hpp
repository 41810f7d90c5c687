#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace bunstack {

// Streams JSON in exactly the layout of nlohmann's dump(4): four-space
// indents, "key": value, empty containers as [] and {}, no final newline.
// Builds no document tree, so a large save costs one pass over its text.
class PrettyJsonWriter {
public:
    explicit PrettyJsonWriter(std::string& out) : mOut(out) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    // Member names are the document's own identifiers and need no escaping.
    void Key(std::string_view name);
    void Value(bool value);
    void Value(int value);
    void Value(std::string_view text);

private:
    void Item();
    void Open(char bracket);
    void Close(char bracket);
    void NewLine();

    static constexpr std::size_t MAX_DEPTH = 16;  // the save document nests five deep

    std::string& mOut;
    std::array<bool, MAX_DEPTH> mEmpty{};  // per open container: nothing written into it yet
    std::size_t mDepth = 0;
    bool mAfterKey = false;
};

}  // namespace bunstack

/*
 * Stores each preference as one text item in the browser's storage, with a journal item so that a
 * write of several items can be finished after being cut short. Opening reads the items, puts a
 * leftover journal on top and tries to write that out again. Write first copies unreadable items
 * aside, then sets the journal, changes the items and removes the journal, in that order. mCarried
 * and mUncopied hold what is still owed from opening, and let go of it only after the storage has
 * taken it.
 */
#include "engine/prefs_web_storage.hpp"

#include "engine/log.hpp"
#include "engine/utf8.hpp"
#include "engine/web_storage.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <variant>

namespace engine {

namespace {

using nlohmann::json;

constexpr std::string_view kHexDigits = "0123456789abcdef";

std::string Hex(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Where char is signed, byte 0xE9 is negative and would index outside kHexDigits. As
        // unsigned it gives 14 and 9, so "e9".
        const auto b = static_cast<unsigned char>(c);
        out += kHexDigits[b >> 4];
        out += kHexDigits[b & 0x0F];
    }
    return out;
}

std::optional<std::string> Unhex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // from_chars can stop early without an error: for "4g" it reads 4 and stops at g, so the
        // end is checked as well.
        if (ec != std::errc() || end != hex.data() + i + 2) return std::nullopt;
        out += static_cast<char>(value);
    }
    return out;
}

// "i42", "f0.35", "s<text>" or "x<hex>": the kind first, then the value as text.
std::string Encode(const PrefsValue& value) {
    if (const int* i = std::get_if<int>(&value)) return fmt::format("i{}", *i);
    // The shortest text that reads back as the same float.
    if (const float* f = std::get_if<float>(&value)) return fmt::format("f{}", *f);
    const std::string& text = std::get<std::string>(value);
    // The prefix keeps the two forms apart: the single byte 0xFF is not UTF-8 and becomes "xff",
    // while the text xff becomes "sxff".
    return utf8::IsValid(text) ? "s" + text : "x" + Hex(text);
}

std::optional<PrefsValue> Decode(std::string_view item) {
    if (item.empty()) return std::nullopt;
    const std::string_view body = item.substr(1);
    switch (item.front()) {
        case 'i': {
            int value = 0;
            const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
            // "i42x" stops at the x, and a number too large for int sets ec; both are refused
            // rather than cut down.
            if (ec != std::errc() || end != body.data() + body.size() || body.empty()) return std::nullopt;
            return value;
        }
        case 'f': {
            // Only what Encode writes: no spaces, no hexadecimal, nothing after the number.
            if (body.empty() || body.find_first_not_of("0123456789.eE+-inf") != std::string_view::npos)
                return std::nullopt;
            const std::string copy(body);
            char* end = nullptr;
            errno = 0;
            const float value = std::strtof(copy.c_str(), &end);
            // ERANGE alone is no reason to refuse, since a tiny but nonzero float may set it too.
            // Only a number that shrank to 0 is dropped; one too large becomes infinity and is
            // accepted.
            if (end != copy.c_str() + copy.size() || std::isnan(value) || (errno == ERANGE && value == 0.0f))
                return std::nullopt;
            return value;
        }
        case 's':
            return std::string(body);
        case 'x':
            if (auto bytes = Unhex(body)) return *bytes;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// The journal: every change of a write, as JSON text.
std::string EncodeJournal(const PrefsChanges& changes) {
    json set = json::object();
    json removed = json::array();
    for (const auto& [key, value] : changes.entries) {
        // Keys that are not UTF-8 go as hex, like such text.
        const std::string name = utf8::IsValid(key) ? "s" + key : "x" + Hex(key);
        if (value)
            set[name] = Encode(*value);
        else
            removed.push_back(name);
    }
    // Setting hp to 5 and removing xp gives {"clear":false,"remove":["sxp"],"set":{"shp":"i5"}}.
    // The hex form matters here because dump() throws on text that is not UTF-8.
    return json{{"clear", changes.clearAll}, {"set", set}, {"remove", removed}}.dump();
}

std::optional<std::string> DecodeJournalKey(std::string_view name) {
    if (name.starts_with('s')) return std::string(name.substr(1));
    if (name.starts_with('x')) return Unhex(name.substr(1));
    return std::nullopt;
}

std::optional<PrefsChanges> DecodeJournal(std::string_view text) {
    PrefsChanges changes;
    try {
        const json journal = json::parse(text);
        changes.clearAll = journal.at("clear").get<bool>();
        for (const auto& [name, item] : journal.at("set").items()) {
            const auto key = DecodeJournalKey(name);
            const auto value = Decode(item.get<std::string>());
            // One bad entry rejects the whole journal, since applying the rest would leave half a
            // write.
            if (!key || !value) return std::nullopt;
            changes.entries.insert_or_assign(*key, *value);
        }
        for (const json& name : journal.at("remove")) {
            const auto key = DecodeJournalKey(name.get<std::string>());
            if (!key) return std::nullopt;
            changes.entries.insert_or_assign(*key, std::nullopt);
        }
    } catch (const json::exception&) {
        return std::nullopt;
    }
    return changes;
}

// `later` on top of `earlier`, as if both were written in turn.
PrefsChanges Merge(const PrefsChanges& earlier, const PrefsChanges& later) {
    // A later clear wipes whatever came before it, so earlier drops out. Otherwise earlier's
    // clearAll stays and the newer entry wins for each key: {a=1, b=2} then {b=3} gives {a=1,
    // b=3}.
    if (later.clearAll) return later;
    PrefsChanges merged = earlier;
    for (const auto& [key, value] : later.entries) merged.entries.insert_or_assign(key, value);
    return merged;
}

void ApplyTo(PrefsValues& values, const PrefsChanges& changes) {
    if (changes.clearAll) values.Clear();
    for (const auto& [key, value] : changes.entries) {
        if (value)
            values.Set(key, *value);
        else
            values.Delete(key);
    }
}

}  // namespace

WebStoragePrefsSink::WebStoragePrefsSink(std::shared_ptr<WebStorage> storage, std::string name)
    : mStorage(std::move(storage)), mName(std::move(name)) {
    if (!mStorage) throw std::invalid_argument("WebStoragePrefsSink: no storage");
    Load();
}

std::string WebStoragePrefsSink::ItemOf(std::string_view key) const {
    // A key that is not UTF-8 has no text of its own in the storage, and the
    // storage's list of keys is NUL-separated.
    if (!utf8::IsValid(key) || key.find('\0') != std::string_view::npos) return mName + "#" + Hex(key);
    return mName + "/" + std::string(key);
}

std::string WebStoragePrefsSink::SetAsideItem(std::string_view key) const {
    // The '~' after the name keeps these items out of OwnItems, so they are neither loaded as
    // values nor removed by a clear.
    return mName + "~set-aside/" + std::string(key);
}

std::vector<std::string> WebStoragePrefsSink::OwnItems() const {
    std::vector<std::string> own;
    const auto keys = mStorage->Keys();
    if (!keys) return own;
    for (const std::string& item : *keys) {
        // The separator keeps out stores whose names merely start alike: for "prefs", the item
        // "prefs2/volume" has '2' where '/' or '#' must be. The size test makes that index valid.
        if (item.size() > mName.size() && item.starts_with(mName) &&
            (item[mName.size()] == '/' || item[mName.size()] == '#'))
            own.push_back(item);
    }
    return own;
}

void WebStoragePrefsSink::Load() {
    if (!mStorage->Keys()) {
        LogWarning("preferences: the browser does not let this page read its storage; starting empty");
        return;
    }
    for (const std::string& item : OwnItems()) {
        const std::string_view rest = std::string_view(item).substr(mName.size() + 1);
        const std::optional<std::string> key =
            item[mName.size()] == '/' ? std::optional<std::string>(rest) : Unhex(rest);
        const std::optional<std::string> raw = mStorage->Get(item);
        if (!raw) continue;  // gone meanwhile (another tab)
        const std::optional<PrefsValue> value = key ? Decode(*raw) : std::nullopt;
        if (value) {
            mLoaded.Set(*key, *value);
            continue;
        }
        const std::string aside = SetAsideItem(key.value_or(std::string(rest)));
        LogWarning("preferences: item '{}' does not hold a value; it reads as missing and is kept as '{}'",
                   item, aside);
        mUncopied.push_back({aside, *raw});
    }
    if (const auto journal = mStorage->Get(JournalItem())) {
        if (auto changes = DecodeJournal(*journal)) {
            // A write cut short: what it held was meant to be there.
            ApplyTo(mLoaded, *changes);
            // Set before Write, which merges it in although its argument is empty. If Write
            // throws, mCarried stays and goes out with the next write.
            mCarried = std::move(*changes);
            try {
                Write({});
            } catch (const PrefsWriteError& error) {
                LogWarning("preferences: cannot finish the last write yet ({}); it is kept and tried again",
                           error.what());
            }
        } else {
            LogWarning("preferences: the journal item '{}' cannot be read; it is left as it is",
                       JournalItem());
        }
    }
    try {
        CopyAside();
    } catch (const PrefsWriteError& error) {
        LogWarning("preferences: cannot set unreadable items aside yet ({})", error.what());
    }
}

void WebStoragePrefsSink::CopyAside() {
    while (!mUncopied.empty()) {
        mStorage->Set(mUncopied.back().item, mUncopied.back().raw);
        // Taken off the list only after Set has returned, so a throw leaves this copy and the rest
        // for the next call.
        mUncopied.pop_back();
    }
}

void WebStoragePrefsSink::Apply(const PrefsChanges& changes) {
    // Clearing first spares the entries of the same change. Each step sets or removes an item
    // outright, so a journal can be applied again over a half-done attempt with the same result.
    if (changes.clearAll) {
        for (const std::string& item : OwnItems()) mStorage->Remove(item);
    }
    for (const auto& [key, value] : changes.entries) {
        if (value)
            mStorage->Set(ItemOf(key), Encode(*value));
        else
            mStorage->Remove(ItemOf(key));
    }
}

void WebStoragePrefsSink::Write(const PrefsChanges& changes) {
    // Nothing may replace an unreadable item before it is kept.
    CopyAside();
    const PrefsChanges all = Merge(mCarried, changes);
    if (all.Empty()) return;
    // While something is carried over, an old journal is still in the storage and has to be
    // replaced and removed, so even a single item takes the long way.
    if (all.Count() == 1 && !all.clearAll && mCarried.Empty()) {
        Apply(all);  // one item is whole by itself
        return;
    }
    // Until this returns, the items are as they were; from here on, the next Load can finish
    // whatever Apply leaves undone.
    mStorage->Set(JournalItem(), EncodeJournal(all));
    Apply(all);
    mStorage->Remove(JournalItem());
    // Reached only when every step above went through; a throw earlier keeps the carried changes
    // for the next try.
    mCarried = PrefsChanges{};
}

WebStoragePrefs::WebStoragePrefs(std::shared_ptr<WebStorage> storage, std::string name)
    : PrefsStore(std::make_unique<WebStoragePrefsSink>(std::move(storage), std::move(name))) {
    // The sink reads the storage in its own constructor, so its values can be fetched only once
    // the base class holds it. The cast is right because this constructor made the sink.
    Load(static_cast<WebStoragePrefsSink&>(Sink()).TakeLoaded());
}

}  // namespace engine

/*
 * Turns a SaveData into JSON text and reads such text back. Write streams the members through the
 * pretty writer. Overlay parses the whole text first, then a Reader walks the tree, checking the
 * type of each value before taking it and noting failures in the report under a path such as
 * mReplayBestBurger.stage. Lists are built aside and moved in whole, so a member that is not an
 * array leaves the old list in place. Character, stage and layer values are checked here only for
 * fitting an int.
 */
#include "data/save_document.hpp"

#include "data/pretty_json_writer.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace bunstack {

namespace {

using nlohmann::json;

// Serves both the saved burgers and the best burger. The member names must match those Burger and
// Layers look up, or the value is lost on the next load.
void WriteBurger(PrettyJsonWriter& w, const ReplayBurger& burger) {
    w.BeginObject();
    w.Key("character");
    w.Value(burger.character);
    w.Key("stage");
    w.Value(burger.stage);
    w.Key("burgerInfo");
    w.BeginArray();
    for (const BurgerInfo& layer : burger.burgerInfo) {
        w.BeginObject();
        w.Key("type");
        w.Value(static_cast<int>(layer.type));
        w.Key("index");
        w.Value(layer.index);
        w.EndObject();
    }
    w.EndArray();
    w.Key("title");
    w.Value(std::string_view(burger.title));
    w.Key("isReplayed");
    w.Value(burger.isReplayed);
    w.EndObject();
}

void WriteFlags(PrettyJsonWriter& w, const std::array<bool, FOOD_INDEX_MAX>& flags) {
    w.BeginArray();
    for (bool flag : flags) w.Value(flag);
    w.EndArray();
}

// Where a value sits in the document, spelled out only when something there
// cannot be read. The root is the path with no parent and reads as nothing.
struct Path {
    // Points at the caller's Path, so a parent must outlive its children. The Reader keeps each
    // parent in a local or parameter while its children are in use.
    const Path* parent = nullptr;
    std::string_view member;  // empty for an array element
    std::size_t index = 0;

    Path Member(std::string_view name) const { return {this, name, 0}; }
    Path Element(std::size_t i) const { return {this, {}, i}; }

    // Builds the text from the root down: member mReplayMyBurger, element 2, member stage gives
    // "mReplayMyBurger[2].stage". The first member gets no leading dot because the root's text is
    // empty.
    std::string Text() const {
        if (!parent) return {};
        std::string head = parent->Text();
        if (member.empty()) return head + "[" + std::to_string(index) + "]";
        return head.empty() ? std::string(member) : head + "." + std::string(member);
    }
};

// Reads one document into a SaveData, noting what it could not read.
class Reader {
public:
    explicit Reader(DocumentReport& report) : mReport(report) {}

    // Handles the three members independently, so one of the wrong type does not stop the others
    // from loading. An absent member is not a problem and leaves data as it was.
    void Root(const json& root, SaveData& data) {
        if (!root.is_object()) {
            mReport.AddProblem("(root)", "not an object");
            return;
        }
        const Path top;
        if (const json* book = Find(root, "mFoodbook")) {
            const Path path = top.Member("mFoodbook");
            if (book->is_array()) {
                std::vector<FoodInfo> entries;
                entries.reserve(std::min<std::size_t>(book->size(), FOOD_TYPE_COUNT));
                for (std::size_t t = 0; t < book->size(); ++t) {
                    // Starts locked and unclicked, so flags missing from the entry read false
                    // instead of keeping those in data.
                    FoodInfo entry;
                    if (Food((*book)[t], path.Element(t), entry)) entries.push_back(entry);
                }
                data.mFoodbook = std::move(entries);
            } else {
                Problem(path, "not an array");
            }
        }
        if (const json* list = Find(root, "mReplayMyBurger")) {
            const Path path = top.Member("mReplayMyBurger");
            if (list->is_array()) {
                std::vector<ReplayBurger> burgers;
                burgers.reserve(list->size());
                for (std::size_t i = 0; i < list->size(); ++i) {
                    // A fresh burger per element: members absent from it take the defaults, not
                    // values from data's old list.
                    ReplayBurger burger;
                    if (Burger((*list)[i], path.Element(i), burger)) burgers.push_back(std::move(burger));
                }
                data.mReplayMyBurger = std::move(burgers);
            } else {
                Problem(path, "not an array");
            }
        }
        if (const json* best = Find(root, "mReplayBestBurger")) {
            // Read straight into the existing burger, so members that are absent or unreadable
            // keep their present values. If it is no object, Burger reports that and changes
            // nothing.
            Burger(*best, top.Member("mReplayBestBurger"), data.mReplayBestBurger);
        }
    }

private:
    // A food type entry that is not an object is dropped; the repair adds
    // the missing type back, locked.
    bool Food(const json& j, const Path& path, FoodInfo& out) {
        if (!j.is_object()) {
            Problem(path, "not an object");
            return false;
        }
        if (const json* flags = Find(j, "isUnlocked"))
            Flags(*flags, path.Member("isUnlocked"), out.isUnlocked);
        if (const json* flags = Find(j, "isClicked")) Flags(*flags, path.Member("isClicked"), out.isClicked);
        return true;
    }

    void Flags(const json& j, const Path& path, std::array<bool, FOOD_INDEX_MAX>& out) {
        if (!j.is_array()) {
            Problem(path, "not an array");
            return;
        }
        if (j.size() != FOOD_INDEX_MAX) {
            mReport.AddRepair(path.Text(), std::to_string(j.size()) + " entries fitted to " +
                                               std::to_string(FOOD_INDEX_MAX));
        }
        // Clears every slot first, so short arrays and unreadable entries end as false. With 100
        // entries, slots 100 to 127 stay false; with 130, the last two are ignored.
        out.fill(false);
        const std::size_t count = std::min<std::size_t>(j.size(), FOOD_INDEX_MAX);
        for (std::size_t i = 0; i < count; ++i) {
            if (j[i].is_boolean()) {
                out[i] = j[i].get<bool>();
            } else {
                Problem(path.Element(i), "not a boolean");
            }
        }
    }

    // Overlays onto `out`; false when j is not an object at all.
    bool Burger(const json& j, const Path& path, ReplayBurger& out) {
        if (!j.is_object()) {
            Problem(path, "not an object");
            return false;
        }
        if (const json* v = Find(j, "character")) Int(*v, path.Member("character"), out.character);
        if (const json* v = Find(j, "stage")) Int(*v, path.Member("stage"), out.stage);
        if (const json* v = Find(j, "burgerInfo")) Layers(*v, path.Member("burgerInfo"), out.burgerInfo);
        if (const json* v = Find(j, "title")) {
            if (v->is_string()) {
                out.title = v->get<std::string>();
            } else {
                Problem(path.Member("title"), "not a string");
            }
        }
        if (const json* v = Find(j, "isReplayed")) {
            if (v->is_boolean()) {
                out.isReplayed = v->get<bool>();
            } else {
                Problem(path.Member("isReplayed"), "not a boolean");
            }
        }
        return true;
    }

    // A layer that cannot be read is dropped rather than guessed.
    void Layers(const json& j, const Path& path, std::vector<BurgerInfo>& out) {
        if (!j.is_array()) {
            Problem(path, "not an array");
            return;
        }
        // Collected aside so that out changes only once the array has been walked. An empty array
        // therefore clears the layers.
        std::vector<BurgerInfo> layers;
        layers.reserve(j.size());
        for (std::size_t k = 0; k < j.size(); ++k) {
            const json& entry = j[k];
            const Path layerPath = path.Element(k);
            if (!entry.is_object()) {
                Problem(layerPath, "not an object");
                continue;
            }
            // A layer without one of these members keeps 0 for it and is still accepted.
            int type = 0;
            int index = 0;
            bool ok = true;
            if (const json* v = Find(entry, "type")) ok = Int(*v, layerPath.Member("type"), type) && ok;
            // Int stands left of && so that it runs even after a bad type, and both faults of one
            // layer get reported.
            if (const json* v = Find(entry, "index")) ok = Int(*v, layerPath.Member("index"), index) && ok;
            if (ok) layers.emplace_back(static_cast<FOOD_TYPE>(type), index);
        }
        out = std::move(layers);
    }

    // Integers, or floats holding an integer, within 32 bits.
    bool Int(const json& j, const Path& path, int& out) {
        // Both limits are exact as doubles, so the float comparison below has no rounding at the
        // ends.
        constexpr auto lo = static_cast<double>(std::numeric_limits<std::int32_t>::min());
        constexpr auto hi = static_cast<double>(std::numeric_limits<std::int32_t>::max());
        // Unsigned must be tested first, since is_number_integer is also true for unsigned values
        // and a huge one would turn negative as int64. For example, 3000000000 is refused here
        // because it exceeds 2147483647.
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                out = static_cast<int>(v);
                return true;
            }
        } else if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if (v >= std::numeric_limits<std::int32_t>::min() &&
                v <= std::numeric_limits<std::int32_t>::max()) {
                out = static_cast<int>(v);
                return true;
            }
        } else if (j.is_number_float()) {
            const double v = j.get<double>();
            // Accepts 3.0 as 3 and refuses 2.5. The range test has to precede the cast, because
            // converting a double that does not fit an int is undefined.
            if (std::isfinite(v) && v == std::floor(v) && v >= lo && v <= hi) {
                out = static_cast<int>(v);
                return true;
            }
        } else {
            Problem(path, "not a number");
            return false;
        }
        Problem(path, "not a 32-bit integer");
        return false;
    }

    // Null means the member is absent. A member holding JSON null is still found, and then fails
    // its type check. The pointer is valid only while the parsed tree lives.
    static const json* Find(const json& object, const char* name) {
        const auto it = object.find(name);
        return it == object.end() ? nullptr : &*it;
    }

    void Problem(const Path& path, std::string_view what) {
        // Path text is built only while the list has room. After that just the flag is set,
        // sparing the string work for a document with very many bad values.
        if (mReport.problems.size() < DocumentReport::MAX_LISTED) {
            mReport.AddProblem(path.Text(), what);
        } else {
            mReport.unreadable = true;
        }
    }

    DocumentReport& mReport;
};

}  // namespace

std::string SaveDocument::Write(const SaveData& data) {
    std::string text;
    text.reserve(std::size_t{16} * 1024);
    PrettyJsonWriter w(text);
    w.BeginObject();
    w.Key("mFoodbook");
    w.BeginArray();
    for (const FoodInfo& food : data.mFoodbook) {
        w.BeginObject();
        w.Key("isUnlocked");
        WriteFlags(w, food.isUnlocked);
        w.Key("isClicked");
        WriteFlags(w, food.isClicked);
        w.EndObject();
    }
    w.EndArray();
    w.Key("mReplayMyBurger");
    w.BeginArray();
    for (const ReplayBurger& burger : data.mReplayMyBurger) WriteBurger(w, burger);
    w.EndArray();
    w.Key("mReplayBestBurger");
    WriteBurger(w, data.mReplayBestBurger);
    w.EndObject();
    return text;
}

DocumentReport SaveDocument::Overlay(std::string_view text, SaveData& data) {
    DocumentReport report;
    // No text counts as no document: data stays untouched and the report stays empty.
    if (text.empty()) return report;
    // With exceptions off, a syntax error yields a discarded value instead of a throw, and data
    // has not been touched yet.
    const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        report.AddProblem("(document)", "not JSON or cut short");
        return report;
    }
    Reader(report).Root(root, data);
    return report;
}

}  // namespace bunstack

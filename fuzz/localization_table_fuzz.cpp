// Feeds arbitrary bytes to the text table reader. A table either loads or is
// refused with a runtime_error that leaves the previous table in place; every
// loaded key answers in every language and its pattern formats without
// throwing, whatever braces it holds.

#include "engine/localization.hpp"
#include "engine/localization_language.hpp"
#include "fuzz_support.hpp"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kKnownTable =
    "key,English,Korean,Japanese\n"
    "known,Known,\"Known, KO\",Known JA\n";

void CheckLoaded(engine::Localization& table) {
    for (engine::Language language : engine::kLanguages) {
        table.SetLanguage(language);
        for (const std::string& key : table.Keys()) {
            fuzzing::Check(table.Has(key), "a listed key is not in the table");
            (void)table.Get(key);
            (void)table.Format(key, "{0}", 7, "{}");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzzing::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    engine::Localization table;
    table.LoadText(kKnownTable, "known.csv");
    try {
        table.LoadText(text, "fuzz.csv");
    } catch (const std::runtime_error&) {
        fuzzing::Check(table.Has("known") && table.Keys().size() == 1, "a refused table changed the old one");
        fuzzing::Check(table.Get("known") == "Known", "a refused table changed the old texts");
        return 0;
    }
    CheckLoaded(table);
    // A pattern taken straight from the input never throws either.
    (void)engine::FormatPattern(text, {"a", "{1}", "c"});
    return 0;
}

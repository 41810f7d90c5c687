// Feeds arbitrary bytes to the profile as its stored save document and checks,
// after every load, that the profile is usable and nothing the player had is
// lost: aborts on the first violation.

#include "data/save_data.hpp"
#include "data/save_document.hpp"
#include "data/user_data.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "fuzz_support.hpp"
#include "platform/masking/guarded_prefs.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace bunstack;

using fuzzing::Check;

void CheckBurger(const ReplayBurger& burger) {
    Check(burger.character >= 0 && burger.character < CHARACTER_MAX, "burger character outside the roster");
    Check(burger.stage >= 0, "negative burger stage");
    for (const BurgerInfo& layer : burger.burgerInfo) {
        Check(IsFoodType(static_cast<int>(layer.type)), "layer type outside 0..5");
        Check(layer.index >= 0 && layer.index < FOOD_INDEX_MAX, "layer index outside the food book");
    }
}

void CheckProfile(const UserData& user) {
    const SaveData& data = user.mSaveData;
    Check(data.mFoodbook.size() == static_cast<std::size_t>(FOOD_TYPE_COUNT), "food book without six types");
    Check(data.mReplayMyBurger.size() <= static_cast<std::size_t>(MYBURGER_MAX),
          "more than 30 saved burgers");
    for (const ReplayBurger& burger : data.mReplayMyBurger) CheckBurger(burger);
    CheckBurger(data.mReplayBestBurger);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzzing::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    auto prefs = engine::MakeMemoryPrefs();
    platform::GuardedPrefs guarded(*prefs, std::vector<std::uint8_t>(32, 0x42));
    engine::ScriptedRandom random;
    prefs->SetString("json", text);

    UserData user(*prefs, guarded, random);
    user.Load();
    CheckProfile(user);

    // Loading never rewrites the document; an unreadable one is also kept aside.
    Check(prefs->GetString("json") == text, "load changed the stored document");
    if (user.LastLoadReport().unreadable) {
        Check(prefs->GetString("json.unreadable") == text, "unreadable document not kept");
    }

    // The operations that index the food book work on whatever was loaded.
    user.Unlock_FoodBook(FOOD_TYPE::Meat, FOOD_INDEX_MAX - 1);
    user.Set_NewFoodBook();
    user.Refresh_New_MyBurger();
    user.Set_Replayed_MyBurger(0);

    // What is saved reads back clean and equal.
    user.Save();
    UserData reopened(*prefs, guarded, random);
    reopened.Load();
    CheckProfile(reopened);
    Check(reopened.LastLoadReport().Clean(), "saved document does not read back clean");
    Check(reopened.mSaveData == user.mSaveData, "saved document reads back different");
    return 0;
}

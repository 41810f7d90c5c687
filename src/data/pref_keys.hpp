#pragma once

#include <string>
#include <string_view>

namespace bunstack {

// Where a keyed profile value lives: the plain preference store, or the
// tamper-resistant integer store for the values that matter for progress.
enum class PrefStore { Plain, Guarded };

struct IntPref {
    std::string name;
    PrefStore store = PrefStore::Plain;
    int fallback = 0;
};

// Stored as 1 (true) and 0 (false); missing reads false.
struct BoolPref {
    std::string name;
    PrefStore store = PrefStore::Plain;
};

struct FloatPref {
    std::string name;
    float fallback = 0.0f;
};

struct StringPref {
    std::string name;
};

// Every preference key of the game, with its store and default.
class PrefKeys {
public:
    static constexpr std::string_view SAVE_DOCUMENT = "json";
    // A save document that could not be read is kept here before anything
    // else is saved.
    static constexpr std::string_view UNREADABLE_DOCUMENT = "json.unreadable";
    // First unlocks since the document was last written (UnlockJournal), and
    // where a journal that could not be read is kept.
    static constexpr std::string_view UNLOCK_JOURNAL = "json.unlocks";
    static constexpr std::string_view UNREADABLE_UNLOCK_JOURNAL = "json.unlocks.unreadable";

    // Guarded.
    static IntPref Best() { return {"best", PrefStore::Guarded, 0}; }
    static IntPref Coin() { return {"coin", PrefStore::Guarded, 0}; }
    static IntPref NowCh() { return {"nowCh", PrefStore::Guarded, 0}; }
    static BoolPref UnlockCh(int id) { return {"unlockCh_" + std::to_string(id), PrefStore::Guarded}; }
    static IntPref MyBest() { return {"myBest", PrefStore::Guarded, 0}; }

    // Plain.
    static BoolPref PlayedCh(int id) { return {"playedCh_" + std::to_string(id), PrefStore::Plain}; }
    static BoolPref NewMyB() { return {"newMyB", PrefStore::Plain}; }
    static BoolPref NewFoodBook() { return {"newFoodBook", PrefStore::Plain}; }
    static BoolPref ClicedMMB() { return {"clicedMMB", PrefStore::Plain}; }
    static BoolPref ClickedSkip() { return {"clickedSkip", PrefStore::Plain}; }
    static BoolPref McSkip() { return {"mcSkip", PrefStore::Plain}; }
    static BoolPref Achiv(int n) { return {"Achiv" + std::to_string(n), PrefStore::Plain}; }    // 1..5
    static IntPref Board(int n) { return {"Board" + std::to_string(n), PrefStore::Plain, 0}; }  // 1, 2
    // Sound switches: 1 on, -1 off, anything else unset.
    static IntPref Bgm() { return {"BGM", PrefStore::Plain, 0}; }
    static IntPref Effect() { return {"Effect", PrefStore::Plain, 0}; }
    // Volumes: -1 means unset.
    static FloatPref BgmVolume() { return {"BGM_VOLUME", -1.0f}; }
    static FloatPref EffectVolume() { return {"EFFECT_VOLUME", -1.0f}; }
    static StringPref LanguageSaved() { return {"LanguageSaved"}; }
    static BoolPref Rate() { return {"RATE", PrefStore::Plain}; }
    static IntPref RateCount() { return {"rateCount", PrefStore::Plain, 0}; }
    static IntPref MainCoin() { return {"mainCoin", PrefStore::Plain, 0}; }
};

}  // namespace bunstack

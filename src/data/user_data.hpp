#pragma once

#include "core/burger_info.hpp"
#include "core/food_type.hpp"
#include "data/document_report.hpp"
#include "data/keyed_values.hpp"
#include "data/save_data.hpp"
#include "engine/prefs.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}  // namespace engine
namespace platform {
class GuardedPrefs;
}

namespace bunstack {

// The player's profile: the save document (food book, saved custom burgers,
// best burger) under "json" in the plain store, and the keyed values in their
// stores. Every change is written at once; the changes of one player action
// (a summon, a saved burger, a game's end) are written together, so the disk
// holds all of them or none. Usable without any scene; the UserDataComponent
// wraps it for the game.
class UserData {
public:
    static constexpr int CHARACTER_MAX = bunstack::CHARACTER_MAX;
    static constexpr int MYBURGER_MAX = bunstack::MYBURGER_MAX;
    static constexpr int FOOD_INDEX_MAX = bunstack::FOOD_INDEX_MAX;

    // Called with the new best score once it is stored (leaderboard and
    // achievement reports).
    using BestScoreListener = std::function<void(int score)>;

    UserData(engine::Prefs& plain, platform::GuardedPrefs& guarded, engine::Random& random);

    // The registered component's profile, or nullptr.
    static UserData* instance();
    // For code that has no work to do without the profile (the boot scene
    // makes it): throws std::logic_error when there is none.
    static UserData& Required();

    SaveData mSaveData;

    // A document larger than this is not read (it could take minutes and
    // gigabytes); it is kept aside as unreadable.
    static constexpr std::size_t MAX_DOCUMENT_BYTES = std::size_t{4} * 1024 * 1024;

    // Changes made while the batch lives reach the disk together.
    [[nodiscard]] engine::PrefsBatch Batch() const;

    // Save document ----------------------------------------------------
    // Reads "json" once at start, then the unlocks made since it was
    // written. A first run (no document) owns and has played character 0.
    // A document that cannot be read is kept under "json.unreadable" before
    // anything else is saved; whatever of it could be read is kept, and
    // every value is put back in range.
    void Load();
    void Save();
    const DocumentReport& LastLoadReport() const { return mLoadReport; }

    // Keyed values -------------------------------------------------------
    int coin() const;
    void SetCoin(int value);
    // Adds coins, stopping at the most an int holds.
    void AddCoin(int amount);
    int bestScore() const;
    void SetBestScore(int value);
    bool Renew_BestScore(int score);
    void SetBestScoreListener(BestScoreListener listener);
    int myBestScore() const;
    void SetMyBestScore(int value);
    // A stored id outside the roster reads as the starter character.
    int nowCharacter() const;
    void SetNowCharacter(int id);
    bool IsChUnlocked(int id) const;
    void SetChUnlock(int id);
    // Every character 0 .. CHARACTER_MAX - 1 is owned (the look stops at the
    // first one that is not): a summon has nothing left to give.
    bool OwnsEveryCharacter() const;
    bool IsChPlayed(int id) const;
    void SetChPlayed(int id);
    void SetNowChPlayed();
    // Buys one random character 1..15 for gotchaCoin coins; false (nothing
    // changes) when the coins do not reach the price. isNewHero is true when
    // the drawn character was already owned.
    bool Summon_NewHero(bool& isNewHero, int& newCharacter);

    // Food book ------------------------------------------------------------
    std::vector<FoodInfo>& foodbook() { return mSaveData.mFoodbook; }
    void Unlock_FoodBook(FOOD_TYPE type, int index);
    void Clicked_FoodBook(FOOD_TYPE type, int index);
    void Set_NewFoodBook();
    bool new_FoodBook() const;
    void SetNew_FoodBook(bool value);

    // Saved custom burgers ---------------------------------------------------
    std::vector<ReplayBurger>& replayMyBurger() { return mSaveData.mReplayMyBurger; }
    void Register_MyBurger(std::vector<BurgerInfo> registerBurger, std::string title);
    void Delete_MyBurger(int index);
    void Set_Replayed_MyBurger(int index);
    void Refresh_New_MyBurger();
    bool new_MyBurger() const;
    void SetNew_MyBurger(bool value);

    // Best burger --------------------------------------------------------------
    ReplayBurger& replayBestBurger() { return mSaveData.mReplayBestBurger; }
    void Register_BestBurger(int stage, std::vector<BurgerInfo> registerBurger);
    void Set_Replayed_BestBurger();

    // One-time flags -------------------------------------------------------------
    bool clicked_MakeMyBurger() const;
    void SetClicked_MakeMyBurger(bool value);
    bool isClickedSkip() const;
    void SetIsClickedSkip(bool value);
    // Reads true while the best score is below 3; writes go to isClickedSkip.
    bool clicked_Skip() const;
    void SetClicked_Skip(bool value);
    bool isMakeCompleteSkip() const;
    void SetIsMakeCompleteSkip(bool value);

    // Every other keyed value of the game (sound, language, rating,
    // achievements, leaderboards, lobby coins), for the parts that own them.
    KeyedValues& Values() { return mValues; }
    const KeyedValues& Values() const { return mValues; }

private:
    FoodInfo& FoodEntry(FOOD_TYPE type, int index, std::string_view operation);
    void LoadUnlockJournal();
    void KeepUnreadable(std::string_view key, const std::string& text);

    KeyedValues mValues;
    engine::Random& mRandom;
    BestScoreListener mBestScoreListener;
    DocumentReport mLoadReport;
};

}  // namespace bunstack

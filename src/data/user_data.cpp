/*
 * Keeps the player's profile in memory and in the preference stores. Load fills mSaveData from the
 * document, repairs it and then adds the journalled unlocks; later changes edit mSaveData and
 * write it back through Save, or through the journal for a first unlock. Coins, scores, characters
 * and flags bypass the document and go straight through mValues. Methods that touch several keys
 * hold a batch, and the "new" marks are stored flags that are recomputed from the lists on
 * request.
 */
#include "data/user_data.hpp"

#include "core/instance_registry.hpp"
#include "data/design_tables.hpp"
#include "data/saturating.hpp"
#include "data/save_document.hpp"
#include "data/save_repair.hpp"
#include "data/unlock_journal.hpp"
#include "data/user_data_component.hpp"
#include "engine/log.hpp"
#include "engine/prefs.hpp"
#include "engine/prefs_side_copy.hpp"
#include "engine/random.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace bunstack {

namespace {

struct StoredDocument {
    std::string text;
    bool present = false;
    bool isText = true;  // a number under "json" is no document either
};

// A number is turned into text as well, so that Load has something to keep aside. With no stored
// value the text stays empty.
StoredDocument ReadStoredDocument(const engine::Prefs& prefs) {
    const auto key = PrefKeys::SAVE_DOCUMENT;
    StoredDocument doc;
    const auto kind = prefs.KindOf(key);
    if (!kind) return doc;
    doc.present = true;
    switch (*kind) {
        case engine::Prefs::Kind::String:
            doc.text = prefs.GetString(key);
            break;
        case engine::Prefs::Kind::Int:
            doc.isText = false;
            doc.text = std::to_string(prefs.GetInt(key));
            break;
        case engine::Prefs::Kind::Float:
            doc.isText = false;
            doc.text = std::to_string(prefs.GetFloat(key));
            break;
    }
    return doc;
}

}  // namespace

UserData::UserData(engine::Prefs& plain, platform::GuardedPrefs& guarded, engine::Random& random)
    : mValues(plain, guarded), mRandom(random) {}

// There are two ways to get null: no registered component, or one that has not built its profile
// yet.
UserData* UserData::instance() {
    UserDataComponent* component = UserDataComponent::instance();
    return component ? component->Profile() : nullptr;
}

UserData& UserData::Required() {
    if (UserData* user = instance()) return *user;
    InstanceRegistry::ThrowMissing(typeid(UserData));
}

// Save document -----------------------------------------------------------------

engine::PrefsBatch UserData::Batch() const {
    return engine::PrefsBatch(mValues.Plain());
}

void UserData::Load() {
    const StoredDocument stored = ReadStoredDocument(mValues.Plain());
    // An empty text counts as a first run, whether the key is missing or holds an empty string. A
    // stored number never does, since its digits make the text non-empty.
    const bool firstRun = stored.text.empty();

    mLoadReport = {};
    if (!stored.isText) {
        mLoadReport.AddProblem("(document)", "stored as a number, not text");
    } else if (stored.text.size() > MAX_DOCUMENT_BYTES) {
        mLoadReport.AddProblem("(document)",
                               std::to_string(stored.text.size()) + " bytes, more than a profile holds");
    } else {
        mLoadReport = SaveDocument::Overlay(stored.text, mSaveData);
    }

    // Lives to the end of Load, so the starter character's flags and the kept copies of unreadable
    // text are written together.
    const auto batch = Batch();
    if (firstRun) {
        SetChUnlock(0);
        SetChPlayed(0);
        mSaveData.mFoodbook = SaveData::NewFoodbook();
    }
    // Must come before the journal is applied: UnlockJournal::Apply accepts a type only if
    // mFoodbook has an entry for it, so a food book that is still too short would lose valid
    // unlocks.
    SaveRepair::Repair(mSaveData, mLoadReport);

    if (mLoadReport.unreadable) {
        KeepUnreadable(PrefKeys::UNREADABLE_DOCUMENT, stored.text);
        for (const std::string& problem : mLoadReport.problems)
            engine::LogWarning("save document: {}", problem);
    }
    for (const std::string& repair : mLoadReport.repairs)
        engine::LogWarning("save document repaired: {}", repair);
    // The unlocks are merged in memory only. The journal stays stored until the next Save writes
    // them into the document, and a restart before that just applies it again.
    LoadUnlockJournal();
}

void UserData::LoadUnlockJournal() {
    const engine::Prefs& prefs = mValues.Plain();
    if (!prefs.HasKey(PrefKeys::UNLOCK_JOURNAL)) return;
    const std::string journal = prefs.GetString(PrefKeys::UNLOCK_JOURNAL);
    // A separate report, so that journal problems do not show up in LastLoadReport, which speaks
    // for the document.
    DocumentReport report;
    if (prefs.KindOf(PrefKeys::UNLOCK_JOURNAL) != engine::Prefs::Kind::String) {
        report.AddProblem("(unlocks)", "not text");
    } else {
        UnlockJournal::Apply(journal, mSaveData, report);
    }
    if (!report.unreadable) return;
    for (const std::string& problem : report.problems) engine::LogWarning("food book unlocks: {}", problem);
    // The stored value is read again in its raw form, because it may be a number rather than text.
    // The readable entries have already been applied by now.
    if (const auto raw = engine::ReadStored(prefs, PrefKeys::UNLOCK_JOURNAL)) {
        const std::string kept =
            engine::KeepSideCopy(mValues.Plain(), PrefKeys::UNREADABLE_UNLOCK_JOURNAL, *raw);
        engine::LogWarning("food book unlocks could not all be read; the stored text is kept under \"{}\"",
                           kept);
    }
}

void UserData::KeepUnreadable(std::string_view key, const std::string& text) {
    // An earlier unreadable copy that differs is not overwritten: the newer
    // one goes under the first free numbered key.
    const std::string kept = engine::KeepSideCopy(mValues.Plain(), key, text);
    engine::LogWarning("save document could not be read; its text ({} bytes) is kept under \"{}\"",
                       text.size(), kept);
}

void UserData::Save() {
    engine::Prefs& prefs = mValues.Plain();
    // Writing the document and dropping the journal belong together: if only the deletion reached
    // the disk, the unlocks listed there would be lost.
    const auto batch = Batch();
    prefs.SetString(PrefKeys::SAVE_DOCUMENT, SaveDocument::Write(mSaveData));
    // The document now holds every unlock the journal listed.
    prefs.DeleteKey(PrefKeys::UNLOCK_JOURNAL);
}

// Keyed values ----------------------------------------------------------------------

int UserData::coin() const {
    return mValues.Get(PrefKeys::Coin());
}
void UserData::SetCoin(int value) {
    mValues.Set(PrefKeys::Coin(), value);
}
void UserData::AddCoin(int amount) {
    SetCoin(SaturatingAdd(coin(), amount));
}
int UserData::bestScore() const {
    return mValues.Get(PrefKeys::Best());
}
void UserData::SetBestScore(int value) {
    mValues.Set(PrefKeys::Best(), value);
}
int UserData::myBestScore() const {
    return mValues.Get(PrefKeys::MyBest());
}
void UserData::SetMyBestScore(int value) {
    mValues.Set(PrefKeys::MyBest(), value);
}

// Only a strictly higher score counts: with 10 stored, another 10 returns false and the listener
// is not called. SetBestScore by itself never calls the listener.
bool UserData::Renew_BestScore(int score) {
    if (bestScore() >= score) return false;
    SetBestScore(score);
    if (mBestScoreListener) mBestScoreListener(score);
    return true;
}

void UserData::SetBestScoreListener(BestScoreListener listener) {
    mBestScoreListener = std::move(listener);
}

// Only the value returned is corrected; the stored id stays as it is. An id of -1 or CHARACTER_MAX
// reads as 0, so callers can use the result as a roster index.
int UserData::nowCharacter() const {
    const int id = mValues.Get(PrefKeys::NowCh());
    return (id >= 0 && id < CHARACTER_MAX) ? id : 0;
}

void UserData::SetNowCharacter(int id) {
    mValues.Set(PrefKeys::NowCh(), id);
}
bool UserData::IsChUnlocked(int id) const {
    return mValues.Get(PrefKeys::UnlockCh(id));
}
void UserData::SetChUnlock(int id) {
    mValues.Set(PrefKeys::UnlockCh(id), true);
}
bool UserData::OwnsEveryCharacter() const {
    for (int id = 0; id < CHARACTER_MAX; ++id)
        if (!IsChUnlocked(id)) return false;
    return true;
}
bool UserData::IsChPlayed(int id) const {
    return mValues.Get(PrefKeys::PlayedCh(id));
}
void UserData::SetChPlayed(int id) {
    mValues.Set(PrefKeys::PlayedCh(id), true);
}

// Looks before writing, so playing the same character again costs no write.
void UserData::SetNowChPlayed() {
    const int id = nowCharacter();
    if (!IsChPlayed(id)) SetChPlayed(id);
}

bool UserData::Summon_NewHero(bool& isNewHero, int& newCharacter) {
    const int price = DesignTables::gotchaCoin();
    const int coins = coin();
    // Having exactly the price is enough: 100 coins at a price of 100 leave 0. Nothing has been
    // written yet when this returns, and the two output arguments are left untouched.
    if (coins < price) return false;
    // Paid, drawn, owned and selected together: a kill or a full disk
    // leaves the purchase whole or not made.
    const auto purchase = Batch();
    SetCoin(coins - price);
    // The starter character is never drawn; owned ones can be drawn again.
    const int drawn = mRandom.Range(1, CHARACTER_MAX);
    newCharacter = drawn;
    // Must be read before SetChUnlock below, after which the answer would be true for every draw.
    isNewHero = IsChUnlocked(drawn);
    if (!isNewHero) SetChUnlock(drawn);
    // The drawn character is selected even if it was owned before.
    SetNowCharacter(drawn);
    return true;
}

// Food book --------------------------------------------------------------------------

FoodInfo& UserData::FoodEntry(FOOD_TYPE type, int index, std::string_view operation) {
    // The type is compared as an int, so a negative or too large enum value is caught before it
    // indexes the food book. Callers may then use index on the entry's flags without another
    // check.
    const int t = static_cast<int>(type);
    if (t < 0 || static_cast<std::size_t>(t) >= mSaveData.mFoodbook.size() || index < 0 ||
        index >= FOOD_INDEX_MAX) {
        throw std::out_of_range(std::string(operation) + ": no food book slot for type " + std::to_string(t) +
                                " index " + std::to_string(index) + " (food book holds " +
                                std::to_string(mSaveData.mFoodbook.size()) + " types)");
    }
    return mSaveData.mFoodbook[static_cast<std::size_t>(t)];
}

void UserData::Unlock_FoodBook(FOOD_TYPE type, int index) {
    FoodInfo& food = FoodEntry(type, index, "Unlock_FoodBook");
    const auto i = static_cast<std::size_t>(index);
    // A repeated unlock ends here, so the journal does not grow and an entry the player has
    // already opened is not marked as new again.
    if (food.isUnlocked[i]) return;
    food.isUnlocked[i] = true;
    const auto batch = Batch();
    // Top buns share their entry with the bottom bun, so they never count as new.
    if (type == FOOD_TYPE::Top) {
        food.isClicked[i] = true;
    } else {
        SetNew_FoodBook(true);
    }
    // A few bytes on disk instead of the whole document; the next save takes it in.
    engine::Prefs& prefs = mValues.Plain();
    // The journal grows by one pair per unlock: "2:5" followed by type 3, index 0 becomes
    // "2:5,3:0".
    prefs.SetString(PrefKeys::UNLOCK_JOURNAL,
                    UnlockJournal::Append(prefs.GetString(PrefKeys::UNLOCK_JOURNAL), type, index));
}

void UserData::Clicked_FoodBook(FOOD_TYPE type, int index) {
    FoodEntry(type, index, "Clicked_FoodBook").isClicked[static_cast<std::size_t>(index)] = true;
    // Writes the whole document, which also empties the journal. The stored "new" mark is not
    // touched here; Set_NewFoodBook works it out again.
    Save();
}

void UserData::Set_NewFoodBook() {
    bool anyNew = false;
    // The scan starts at type 1, so entry 0 never raises the mark. It stops at the first
    // ingredient that is unlocked but not yet clicked.
    for (std::size_t t = 1; t < mSaveData.mFoodbook.size() && !anyNew; ++t) {
        const FoodInfo& food = mSaveData.mFoodbook[t];
        for (std::size_t i = 0; i < food.isUnlocked.size(); ++i) {
            if (food.isUnlocked[i] && !food.isClicked[i]) {
                anyNew = true;
                break;
            }
        }
    }
    // The flag is written only when it changes, so this can be called often without causing
    // writes.
    if (anyNew != new_FoodBook()) SetNew_FoodBook(anyNew);
}

bool UserData::new_FoodBook() const {
    return mValues.Get(PrefKeys::NewFoodBook());
}
void UserData::SetNew_FoodBook(bool value) {
    mValues.Set(PrefKeys::NewFoodBook(), value);
}

// Saved custom burgers ------------------------------------------------------------------

void UserData::Register_MyBurger(std::vector<BurgerInfo> registerBurger, std::string title) {
    // The oldest burgers are at the front and are dropped until one place is free, so the list
    // never exceeds MYBURGER_MAX after the new one is added at the end.
    auto& list = mSaveData.mReplayMyBurger;
    while (list.size() >= static_cast<std::size_t>(MYBURGER_MAX)) list.erase(list.begin());
    ReplayBurger burger;
    burger.character = nowCharacter();
    // The stage is the number of layers, and it must be taken before the vector is moved from on
    // the next line.
    burger.stage = static_cast<int>(registerBurger.size());
    burger.burgerInfo = std::move(registerBurger);
    burger.title = std::move(title);
    burger.isReplayed = false;
    list.push_back(std::move(burger));
    const auto batch = Batch();
    SetNew_MyBurger(true);
    Save();
}

void UserData::Delete_MyBurger(int index) {
    auto& list = mSaveData.mReplayMyBurger;
    // A bad index throws here, whereas Set_Replayed_MyBurger ignores it. After a deletion every
    // later burger moves down by one, so indexes held by callers must be refreshed.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw std::out_of_range("Delete_MyBurger: no saved burger " + std::to_string(index) +
                                " (list holds " + std::to_string(list.size()) + ")");
    }
    list.erase(list.begin() + index);
    Save();
}

void UserData::Set_Replayed_MyBurger(int index) {
    auto& list = mSaveData.mReplayMyBurger;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
    ReplayBurger& burger = list[static_cast<std::size_t>(index)];
    // Covers both the document and the flag, so the disk does not show a burger as replayed while
    // the mark still counts it as new.
    const auto batch = Batch();
    if (!burger.isReplayed) {
        burger.isReplayed = true;
        Save();
    }
    // Runs even if the burger was already replayed, which corrects a mark that no longer matches
    // the list.
    Refresh_New_MyBurger();
}

void UserData::Refresh_New_MyBurger() {
    const auto& list = mSaveData.mReplayMyBurger;
    // An empty list has nothing new, so the mark is cleared once the last burger is gone.
    const bool anyNew =
        std::any_of(list.begin(), list.end(), [](const ReplayBurger& b) { return !b.isReplayed; });
    if (anyNew != new_MyBurger()) SetNew_MyBurger(anyNew);
}

bool UserData::new_MyBurger() const {
    return mValues.Get(PrefKeys::NewMyB());
}
void UserData::SetNew_MyBurger(bool value) {
    mValues.Set(PrefKeys::NewMyB(), value);
}

// Best burger -------------------------------------------------------------------------------

void UserData::Register_BestBurger(int stage, std::vector<BurgerInfo> registerBurger) {
    // There is a single best burger, and it is replaced whole, which also makes it unreplayed
    // again. Unlike a custom burger, its stage comes from the caller and need not equal the number
    // of layers.
    ReplayBurger burger;
    burger.character = nowCharacter();
    burger.stage = stage;
    burger.burgerInfo = std::move(registerBurger);
    burger.isReplayed = false;
    mSaveData.mReplayBestBurger = std::move(burger);
    Save();
}

void UserData::Set_Replayed_BestBurger() {
    // Returning early avoids rewriting the whole document each time the same burger is replayed.
    if (mSaveData.mReplayBestBurger.isReplayed) return;
    mSaveData.mReplayBestBurger.isReplayed = true;
    Save();
}

// One-time flags ---------------------------------------------------------------------------------

bool UserData::clicked_MakeMyBurger() const {
    return mValues.Get(PrefKeys::ClicedMMB());
}
void UserData::SetClicked_MakeMyBurger(bool value) {
    mValues.Set(PrefKeys::ClicedMMB(), value);
}
bool UserData::isClickedSkip() const {
    return mValues.Get(PrefKeys::ClickedSkip());
}
void UserData::SetIsClickedSkip(bool value) {
    mValues.Set(PrefKeys::ClickedSkip(), value);
}
bool UserData::clicked_Skip() const {
    // With a best score of 2 this is true whatever is stored; from 3 on the stored flag decides.
    // Setting the flag to false therefore has no visible effect below 3.
    return bestScore() < 3 || isClickedSkip();
}
void UserData::SetClicked_Skip(bool value) {
    SetIsClickedSkip(value);
}
bool UserData::isMakeCompleteSkip() const {
    return mValues.Get(PrefKeys::McSkip());
}
void UserData::SetIsMakeCompleteSkip(bool value) {
    mValues.Set(PrefKeys::McSkip(), value);
}

}  // namespace bunstack

/*
 * Plants damaged, oversized or out-of-range documents under the "json" key, loads a profile from
 * them and checks what survives. Two outcomes are kept apart: content that cannot be read marks
 * the report unreadable and leaves a copy under "json.unreadable", while readable values that
 * break a rule are repaired and reported without a copy. Most cases start from one good document
 * and spoil a single spot, so whatever else is lost shows up as a failure. The last two tests call
 * SaveDocument and SaveRepair directly, without a profile or stored preferences.
 */
#include "data/save_document.hpp"
#include "data/save_repair.hpp"
#include "profile_fixture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace bunstack {
namespace {

using nlohmann::json;
using testing::ProfileTest;

// A document with Meat 3 unlocked, one saved burger and a best burger.
json GoodDocument() {
    SaveData data;
    data.mFoodbook = SaveData::NewFoodbook();
    // Entry 2 is Meat. A new food book has this slot locked, so later tests read this one flag to
    // tell whether the stored book was used or replaced.
    data.mFoodbook[2].isUnlocked[3] = true;
    data.mReplayMyBurger.push_back(
        {2, 3, {{FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Meat, 3}, {FOOD_TYPE::Top, 0}}, "mine", false});
    data.mReplayBestBurger = {1, 9, {{FOOD_TYPE::Bottom, 1}, {FOOD_TYPE::Top, 1}}, "", false};
    return json::parse(SaveDocument::Write(data));
}

// A failed ASSERT here leaves only this helper, and the calling test carries on. The size is
// checked first because the book needs one entry for each of the six food types.
void ExpectUsableFoodbook(const UserData& user) {
    ASSERT_EQ(user.mSaveData.mFoodbook.size(), 6u);
    EXPECT_TRUE(SaveRepair::Holds(user.mSaveData));
}

struct UnreadableCase {
    const char* name;
    std::string text;
    bool keepsFoodbook;  // the food book member itself was readable
};

std::vector<UnreadableCase> UnreadableCases() {
    const std::string good = GoodDocument().dump(4);
    json wrongBook = GoodDocument();
    // The whole member has the wrong type, so nothing of the book can be kept and Meat 3 comes
    // back locked.
    wrongBook["mFoodbook"] = "all of them";
    json badBest = GoodDocument();
    badBest["mReplayBestBurger"] = 5;
    json badLayers = GoodDocument();
    badLayers["mReplayBestBurger"]["burgerInfo"] = "bun, meat, bun";
    json badFlag = GoodDocument();
    // Only one flag is spoiled. The other flags of the same array and the rest of the book must
    // still be read, which is why this case keeps Meat 3.
    badFlag["mFoodbook"][2]["isClicked"][7] = "yes";
    json hugeNumber = GoodDocument();
    // This is a valid JSON number, but 1,000,000,000,000 is far above 2,147,483,647, the largest
    // value a 32-bit int holds.
    hugeNumber["mReplayMyBurger"][0]["stage"] = 1e12;
    return {
        {"not JSON", "this is no save document", false},
        {"truncated", good.substr(0, good.size() / 2), false},
        {"not an object", "[1, 2, 3]", false},
        {"food book of the wrong type", wrongBook.dump(), false},
        {"malformed best burger", badBest.dump(), true},
        {"malformed layer list", badLayers.dump(), true},
        {"flag that is no boolean", badFlag.dump(), true},
        {"number past 32 bits", hugeNumber.dump(), true},
    };
}

TEST_F(ProfileTest, UnreadableDocumentIsKeptAndTheProfileStillWorks) {
    for (const UnreadableCase& c : UnreadableCases()) {
        SCOPED_TRACE(c.name);
        // The cases share one store. A copy left by the previous case would send the next one to a
        // numbered key, and old warnings would satisfy the check below, so both are cleared first.
        prefs->DeleteAll();
        warnings.clear();
        prefs->SetString("json", c.text);

        UserData profile(*prefs, guarded, random);
        profile.Load();

        EXPECT_TRUE(profile.LastLoadReport().unreadable);
        EXPECT_EQ(prefs->GetString("json.unreadable"), c.text);
        EXPECT_EQ(prefs->GetString("json"), c.text);  // untouched until the next save
        EXPECT_FALSE(warnings.empty());
        ExpectUsableFoodbook(profile);
        // The same slot is expected in either state: still unlocked when the book was readable,
        // locked when a new book took its place.
        EXPECT_EQ(profile.mSaveData.mFoodbook[2].isUnlocked[3], c.keepsFoodbook);

        // The profile goes on as usual, and the copy outlives the next save.
        profile.Unlock_FoodBook(FOOD_TYPE::Sauce, 1);
        EXPECT_EQ(prefs->GetString("json.unreadable"), c.text);
        EXPECT_TRUE(profile.mSaveData.mFoodbook[5].isUnlocked[1]);
    }
}

TEST_F(ProfileTest, ReadableMembersOfADamagedDocumentAreKept) {
    json doc = GoodDocument();
    // The stage is text instead of a number, which makes the document count as unreadable although
    // every other member can be used.
    doc["mReplayBestBurger"]["stage"] = "nine";
    prefs->SetString("json", doc.dump());
    user.Load();

    EXPECT_TRUE(user.LastLoadReport().unreadable);
    EXPECT_TRUE(user.mSaveData.mFoodbook[2].isUnlocked[3]);
    ASSERT_EQ(user.replayMyBurger().size(), 1u);
    EXPECT_EQ(user.replayMyBurger()[0].title, "mine");
    // The rest of the best burger is read; only its stage keeps the default.
    EXPECT_EQ(user.replayBestBurger().character, 1);
    EXPECT_EQ(user.replayBestBurger().stage, 0);
    EXPECT_EQ(user.replayBestBurger().burgerInfo.size(), 2u);
}

TEST_F(ProfileTest, ADocumentPastTheSizeCapIsKeptAsideUnread) {
    // Valid JSON, but no profile is this large: reading it would take the
    // game minutes and gigabytes.
    std::string huge = GoodDocument().dump();
    // The spaces go in right after the opening brace, where JSON allows whitespace. The document
    // therefore stays valid and only its length, the cap plus its own size, can be the reason for
    // refusing it.
    huge.insert(1, UserData::MAX_DOCUMENT_BYTES, ' ');
    prefs->SetString("json", huge);
    user.Load();

    EXPECT_TRUE(user.LastLoadReport().unreadable);
    EXPECT_EQ(prefs->GetString("json.unreadable").size(), huge.size());
    EXPECT_FALSE(user.mSaveData.mFoodbook[2].isUnlocked[3]) << "it was not read";
    ExpectUsableFoodbook(user);
}

TEST_F(ProfileTest, AnEarlierUnreadableCopyIsNotOverwritten) {
    prefs->SetString("json.unreadable", "older damage");
    prefs->SetString("json", "{\"mFoodbook\": [");
    user.Load();
    // The older copy keeps its key and the new one goes to the same key with ".1" added, so
    // neither damaged document is lost.
    EXPECT_EQ(prefs->GetString("json.unreadable"), "older damage");
    EXPECT_EQ(prefs->GetString("json.unreadable.1"), "{\"mFoodbook\": [");
}

TEST_F(ProfileTest, ADocumentStoredAsANumberIsKeptAsText) {
    // The value is stored as an integer, not as a string. Its text "42" is valid JSON but no
    // object, so it is treated like any other unreadable document.
    prefs->SetInt("json", 42);
    user.Load();
    EXPECT_TRUE(user.LastLoadReport().unreadable);
    EXPECT_EQ(prefs->GetString("json.unreadable"), "42");
    ExpectUsableFoodbook(user);
}

TEST_F(ProfileTest, AnEmptyDocumentIsAFirstRun) {
    prefs->SetString("json", "");
    user.Load();
    EXPECT_FALSE(user.LastLoadReport().unreadable);
    EXPECT_FALSE(prefs->HasKey("json.unreadable"));
    EXPECT_TRUE(user.IsChUnlocked(0));
    ExpectUsableFoodbook(user);
}

// Takes plain ints so that a test can write types and indices that FOOD_TYPE and the book do not
// have.
json Layer(int type, int index) {
    return {{"type", type}, {"index", index}};
}

json BurgerWith(const std::string& title) {
    // nlohmann turns a list of pairs that each start with a string into an object. The empty layer
    // list is written as json::array() because bare braces would not give an array.
    return {{"character", 1},
            {"stage", 3},
            {"burgerInfo", json::array()},
            {"title", title},
            {"isReplayed", true}};
}

TEST_F(ProfileTest, OutOfRangeValuesAreRepairedAtLoad) {
    json doc = GoodDocument();
    // Three food types only, with flag arrays of the wrong length.
    while (doc["mFoodbook"].size() > 3) doc["mFoodbook"].erase(3);
    // Three flags where 128 belong: the three keep their values and the missing ones are filled in
    // as locked.
    doc["mFoodbook"][0]["isUnlocked"] = json::array({true, false, true});
    json longFlags = json::array();
    // Slot 127 is the last one that fits and has to survive. Slot 150 lies in the part that is cut
    // off.
    for (int i = 0; i < 200; ++i) longFlags.push_back(i == 127 || i == 150);
    doc["mFoodbook"][1]["isClicked"] = longFlags;
    // Layers: valid ones around a type outside 0..5, negative type, negative index, index past the book.
    doc["mReplayBestBurger"]["burgerInfo"] =
        json::array({Layer(1, 0), Layer(9, 0), Layer(-1, 2), Layer(2, -3), Layer(3, FOOD_INDEX_MAX),
                     Layer(2, 5), Layer(0, 0)});
    // The roster ends at 15, so 99 is repaired to the starter, character 0.
    doc["mReplayBestBurger"]["character"] = 99;
    // 35 saved burgers.
    doc["mReplayMyBurger"] = json::array();
    for (int i = 0; i < 35; ++i) doc["mReplayMyBurger"].push_back(BurgerWith("b" + std::to_string(i)));
    prefs->SetString("json", doc.dump());

    user.Load();
    const DocumentReport& report = user.LastLoadReport();
    EXPECT_FALSE(report.unreadable);
    EXPECT_GE(report.repairCount, 5u);
    EXPECT_FALSE(prefs->HasKey("json.unreadable"));  // nothing was unreadable
    EXPECT_FALSE(warnings.empty());

    ASSERT_EQ(user.foodbook().size(), 6u);
    EXPECT_TRUE(user.foodbook()[0].isUnlocked[0]);
    EXPECT_TRUE(user.foodbook()[0].isUnlocked[2]);
    EXPECT_FALSE(user.foodbook()[0].isUnlocked[3]);
    EXPECT_TRUE(user.foodbook()[1].isClicked[127]);
    EXPECT_EQ(user.foodbook()[3], FoodInfo{});  // added, locked

    // Four of the seven layers are dropped and the valid three keep their order. Meat 5 stays
    // although the layers right before it were removed.
    const std::vector<BurgerInfo> kept{{FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Meat, 5}, {FOOD_TYPE::Top, 0}};
    EXPECT_EQ(user.replayBestBurger().burgerInfo, kept);
    EXPECT_EQ(user.replayBestBurger().character, 0);

    ASSERT_EQ(user.replayMyBurger().size(), 30u);
    // Of b0 to b34 the five oldest go, since the list holds 30, which leaves b5 to b34.
    EXPECT_EQ(user.replayMyBurger().front().title, "b5");
    EXPECT_EQ(user.replayMyBurger().back().title, "b34");
    EXPECT_TRUE(SaveRepair::Holds(user.mSaveData));

    // The repaired profile writes a document that reads back clean.
    user.Save();
    // The second load shows that repairs are final: a value still out of range after the first
    // load would be reported again here.
    const auto reopened = Reopen();
    reopened->Load();
    EXPECT_TRUE(reopened->LastLoadReport().Clean());
    EXPECT_EQ(reopened->mSaveData, user.mSaveData);
}

// The report names the spot in the document a player or a developer would look at.
TEST(SaveDocument, ProblemsAndRepairsNameTheirPlaceInTheDocument) {
    struct Case {
        const char* name;
        json doc;
        std::string line;
    };
    json badFlag = GoodDocument();
    badFlag["mFoodbook"][2]["isClicked"][7] = "yes";
    json shortFlags = GoodDocument();
    shortFlags["mFoodbook"][1]["isUnlocked"] = json::array({true, false, true});
    json badStage = GoodDocument();
    badStage["mReplayMyBurger"][0]["stage"] = 1e12;
    json badLayer = GoodDocument();
    badLayer["mReplayBestBurger"]["burgerInfo"][1]["index"] = "three";
    json badBook = GoodDocument();
    badBook["mFoodbook"] = "all of them";
    const Case cases[] = {
        {"flag", badFlag, "mFoodbook[2].isClicked[7]: not a boolean"},
        {"flag array", shortFlags, "mFoodbook[1].isUnlocked: 3 entries fitted to 128"},
        {"stage", badStage, "mReplayMyBurger[0].stage: not a 32-bit integer"},
        {"layer", badLayer, "mReplayBestBurger.burgerInfo[1].index: not a number"},
        {"member", badBook, "mFoodbook: not an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData data;
        const DocumentReport report = SaveDocument::Overlay(c.doc.dump(), data);
        // Problems and repairs are joined into one list and compared whole, so each case also
        // proves that nothing beyond its one line was reported.
        std::vector<std::string> lines = report.problems;
        lines.insert(lines.end(), report.repairs.begin(), report.repairs.end());
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
    }
}

TEST(SaveRepair, ExtraFoodTypesAreDropped) {
    SaveData data;
    data.mFoodbook.resize(9);
    DocumentReport report;
    SaveRepair::Repair(data, report);
    EXPECT_EQ(data.mFoodbook.size(), 6u);
    // Dropping entries 6, 7 and 8 is one repair, not three.
    EXPECT_EQ(report.repairCount, 1u);
    EXPECT_TRUE(SaveRepair::Holds(data));
}

}  // namespace
}  // namespace bunstack

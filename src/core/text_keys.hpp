/*
 * Turns one macro list of captions into compile-time data: a string_view constant per row, then a
 * table pairing each key with its place, then two arrays of bare keys. The list takes another
 * macro, X, and applies it to every row, so each expansion uses just the arguments it wants. Order
 * matters: the constants come first because the table's entries name them, and both key arrays are
 * computed from the table. Everything is a constant expression, so there is no start-up order to
 * respect and no state that changes at run time. A new row reaches the constants, the table and
 * the arrays by itself.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// Keys of the localisation table (assets/text/localization.csv) for every caption and
// message the screens show, so screens name them instead of spelling them out.
// Ingredient descriptions ("Hamburger_{category}_{index}") and character texts
// ("Character_{id}") are built from their schemes and are not listed here.
//
// One list: the constant, its key, and where the text is drawn: Button on a standard
// button (about 200 units wide at 32 px, so within 12 half-width or 6 full-width
// cells), Text anywhere else. The table must hold every key in all three languages.
#define BUNSTACK_CAPTION_KEYS(X)                                                                        \
    /* Popup messages. Comment_AdsPlay, Comment_AdsReward: {0} = coins; Comment_Summon: {0} = price;    \
     * Comment_NewHero, Comment_Select: {0} = the character's "Character_{0}" text. */                  \
    X(kCommentNoAds, "Comment_NoAds", Text)                                                             \
    X(kCommentAdsPlay, "Comment_AdsPlay", Text)                                                         \
    X(kCommentAdsReward, "Comment_AdsReward", Text)                                                     \
    X(kCommentRate, "Comment_Rate", Text)                                                               \
    X(kCommentRated, "Comment_Rated", Text)                                                             \
    X(kCommentUnlockGuide, "Comment_UnlockGuide", Text)                                                 \
    X(kCommentSkipGuide, "Comment_SkipGuide", Text)                                                     \
    X(kCommentSummon, "Comment_Summon", Text)                                                           \
    X(kCommentFullSummon, "Comment_FullSummon", Text)                                                   \
    X(kCommentNoCoin, "Comment_NoCoin", Text)                                                           \
    X(kCommentNewHero, "Comment_NewHero", Text)                                                         \
    X(kCommentSelect, "Comment_Select", Text)                                                           \
    /* Buttons every screen shares. */                                                                  \
    X(kCommonOK, "Common_OK", Button)                                                                   \
    X(kCommonCancel, "Common_Cancel", Button)                                                           \
    X(kCommonClose, "Common_Close", Button)                                                             \
    X(kCommonHome, "Common_Home", Button)                                                               \
    X(kCommonBack, "Common_Back", Button)                                                               \
    /* Boot screen. */                                                                                  \
    X(kBootLoading, "Boot_Loading", Text)                                                               \
    /* Lobby. */                                                                                        \
    X(kLobbyPlay, "Lobby_Play", Button)                                                                 \
    X(kLobbyMenu, "Lobby_Menu", Button)                                                                 \
    X(kLobbyMyBurger, "Lobby_MyBurger", Button)                                                         \
    X(kLobbyCharacters, "Lobby_Characters", Button)                                                     \
    X(kLobbyDropHint, "Lobby_DropHint", Text)                                                           \
    /* Guide panel about unlocking the burger editor. */                                                \
    X(kUnlockGuideTitle, "UnlockGuide_Title", Text)                                                     \
    /* Lobby menu. */                                                                                   \
    X(kMenuTitle, "Menu_Title", Text)                                                                   \
    X(kMenuBestBurger, "Menu_BestBurger", Button)                                                       \
    X(kMenuMyBurger, "Menu_MyBurger", Button)                                                           \
    X(kMenuFoodBook, "Menu_FoodBook", Button)                                                           \
    X(kMenuLeaderboard, "Menu_Leaderboard", Button)                                                     \
    X(kMenuAchievements, "Menu_Achievements", Button)                                                   \
    X(kMenuSettings, "Menu_Settings", Button)                                                           \
    /* Match play. Play_Stage is the word in front of the burger number. */                             \
    X(kPlayStage, "Play_Stage", Text)                                                                   \
    X(kPlayCooking, "Play_Cooking", Text)                                                               \
    X(kPlayStartMyBurger, "Play_StartMyBurger", Text)                                                   \
    X(kPlayOrder, "Play_Order", Text)                                                                   \
    X(kPlayNext, "Play_Next", Text)                                                                     \
    X(kPlayTutorial, "Play_Tutorial", Text)                                                             \
    X(kPlayTimeOut, "Play_TimeOut", Text)                                                               \
    X(kPlayComplete, "Play_Complete", Text)                                                             \
    X(kPlayGameClear, "Play_GameClear", Text)                                                           \
    X(kPlayGameClearMessage, "Play_GameClearMessage", Text)                                             \
    X(kPlayTapToContinue, "Play_TapToContinue", Text)                                                   \
    X(kPlayResume, "Play_Resume", Button)                                                               \
    /* Continue offer. */                                                                               \
    X(kContinueTitle, "Continue_Title", Text)                                                           \
    X(kContinueMessage, "Continue_Message", Text)                                                       \
    X(kContinueWatch, "Continue_Watch", Button)                                                         \
    X(kContinueNoThanks, "Continue_NoThanks", Button)                                                   \
    /* Pause panel. */                                                                                  \
    X(kPauseTitle, "Pause_Title", Text)                                                                 \
    X(kPauseScore, "Pause_Score", Text)                                                                 \
    X(kPauseResume, "Pause_Resume", Button)                                                             \
    X(kPauseMain, "Pause_Main", Button)                                                                 \
    /* Showcase. */                                                                                     \
    X(kShowcaseBurger, "Showcase_Burger", Text)                                                         \
    /* End panel of a replay. */                                                                        \
    X(kReplayEndHint, "ReplayEnd_Hint", Text)                                                           \
    /* End panel of a custom burger. */                                                                 \
    X(kMyBurgerEndTitle, "MyBurgerEnd_Title", Text)                                                     \
    X(kMyBurgerEndSave, "MyBurgerEnd_Save", Button)                                                     \
    /* Naming a custom burger before it is saved. */                                                    \
    X(kRegisterTitle, "Register_Title", Text)                                                           \
    X(kRegisterPlaceholder, "Register_Placeholder", Text)                                               \
    X(kRegisterDefaultTitle, "Register_DefaultTitle", Text)                                             \
    X(kRegisterSave, "Register_Save", Button)                                                           \
    X(kRegisterDone, "Register_Done", Text)                                                             \
    /* Game over screen. */                                                                             \
    X(kGameOverTitle, "GameOver_Title", Text)                                                           \
    X(kGameOverScore, "GameOver_Score", Text)                                                           \
    X(kGameOverBest, "GameOver_Best", Text)                                                             \
    X(kGameOverCoins, "GameOver_Coins", Text)                                                           \
    X(kGameOverNewRecord, "GameOver_NewRecord", Text)                                                   \
    X(kGameOverRetry, "GameOver_Retry", Button)                                                         \
    X(kGameOverCharacters, "GameOver_Characters", Button)                                               \
    X(kGameOverRate, "GameOver_Rate", Button)                                                           \
    X(kGameOverFreeCoins, "GameOver_FreeCoins", Button)                                                 \
    /* Character screen (the select button's NOW / SELECT / LOCKED are fixed labels). */                \
    X(kRosterTitle, "Roster_Title", Text)                                                               \
    X(kRosterSummon, "Roster_Summon", Button)                                                           \
    /* Burger editor. Editor_Page: {0} = page, {1} = pages. */                                          \
    X(kEditorTitle, "Editor_Title", Text)                                                               \
    X(kEditorHint, "Editor_Hint", Text)                                                                 \
    X(kEditorMake, "Editor_Make", Button)                                                               \
    X(kEditorUndo, "Editor_Undo", Button)                                                               \
    X(kEditorPage, "Editor_Page", Text)                                                                 \
    X(kEditorLayersLeft, "Editor_LayersLeft", Text)                                                     \
    X(kEditorMax, "Editor_Max", Text)                                                                   \
    /* Ingredient picker of the editor. */                                                              \
    X(kPickerSelect, "Picker_Select", Button)                                                           \
    /* Category tabs of the editor and the food book. */                                                \
    X(kCategoryBread, "Category_Bread", Button)                                                         \
    X(kCategoryMeat, "Category_Meat", Button)                                                           \
    X(kCategoryCheese, "Category_Cheese", Button)                                                       \
    X(kCategoryVegetable, "Category_Vegetable", Button)                                                 \
    X(kCategorySauce, "Category_Sauce", Button)                                                         \
    /* Saved burger list. MyBurgerList_Count: {0} = saved, {1} = the maximum. */                        \
    X(kMyBurgerListTitle, "MyBurgerList_Title", Text)                                                   \
    X(kMyBurgerListCount, "MyBurgerList_Count", Text)                                                   \
    X(kMyBurgerListDeleteGuide, "MyBurgerList_DeleteGuide", Text)                                       \
    X(kMyBurgerListEmpty, "MyBurgerList_Empty", Text)                                                   \
    /* Food book. FoodBook_Found: {0} = met, {1} = all of the category. */                              \
    X(kFoodBookTitle, "FoodBook_Title", Text)                                                           \
    X(kFoodBookHint, "FoodBook_Hint", Text)                                                             \
    X(kFoodBookLocked, "FoodBook_Locked", Text)                                                         \
    X(kFoodBookFound, "FoodBook_Found", Text)                                                           \
    /* Settings (SKIP ON / SKIP OFF are fixed labels). Each language's own name reads the same in every \
     * language. Settings_Version: {0} = version. */                                                    \
    X(kSettingsTitle, "Settings_Title", Text)                                                           \
    X(kSettingsMusic, "Settings_Music", Text)                                                           \
    X(kSettingsSound, "Settings_Sound", Text)                                                           \
    X(kSettingsLanguage, "Settings_Language", Text)                                                     \
    X(kSettingsSkip, "Settings_Skip", Text)                                                             \
    X(kSettingsLanguageEnglish, "Settings_LanguageEnglish", Button)                                     \
    X(kSettingsLanguageKorean, "Settings_LanguageKorean", Button)                                       \
    X(kSettingsLanguageJapanese, "Settings_LanguageJapanese", Button)                                   \
    X(kSettingsSocial, "Settings_Social", Button)                                                       \
    X(kSettingsVersion, "Settings_Version", Text)                                                       \
    /* Quit confirmation. */                                                                            \
    X(kExitQuestion, "Exit_Question", Text)                                                             \
    X(kExitYes, "Exit_Yes", Button)                                                                     \
    X(kExitNo, "Exit_No", Button)                                                                       \
    /* The notice that the profile cannot reach the disk (a headline over one reason), and that it does \
     * again. */                                                                                        \
    X(kSaveCannotSave, "Save_CannotSave", Text)                                                         \
    X(kSaveReasonDiskFull, "Save_ReasonDiskFull", Text)                                                 \
    X(kSaveReasonReadOnly, "Save_ReasonReadOnly", Text)                                                 \
    X(kSaveReasonBusy, "Save_ReasonBusy", Text)                                                         \
    X(kSaveReasonIo, "Save_ReasonIo", Text)                                                             \
    X(kSaveReasonOther, "Save_ReasonOther", Text)                                                       \
    X(kSaveSavedAgain, "Save_SavedAgain", Text)                                                         \
    /* Screens of the desktop house-ad network. Ads_RewardIn: {0} = seconds left. */                    \
    X(kAdsLabel, "Ads_Label", Text)                                                                     \
    X(kAdsBanner, "Ads_Banner", Text)                                                                   \
    X(kAdsInterstitial, "Ads_Interstitial", Text)                                                       \
    X(kAdsOffer, "Ads_Offer", Text)                                                                     \
    X(kAdsLoading, "Ads_Loading", Text)                                                                 \
    X(kAdsRewardIn, "Ads_RewardIn", Text)                                                               \
    X(kAdsRewardEarned, "Ads_RewardEarned", Text)                                                       \
    X(kAdsSkip, "Ads_Skip", Button)                                                                     \
    X(kAdsClose, "Ads_Close", Button)                                                                   \
    /* Screens of the desktop game services. */                                                         \
    X(kServicesAchievements, "Services_Achievements", Text)                                             \
    X(kServicesLeaderboards, "Services_Leaderboards", Text)                                             \
    X(kServicesSigningIn, "Services_SigningIn", Text)                                                   \
    X(kServicesSignedIn, "Services_SignedIn", Text)                                                     \
    X(kServicesOffline, "Services_Offline", Text)                                                       \
    X(kServicesAchieved, "Services_Achieved", Text)                                                     \
    X(kServicesNotAchieved, "Services_NotAchieved", Text)                                               \
    X(kServicesRank, "Services_Rank", Text)                                                             \
    X(kServicesScore, "Services_Score", Text)                                                           \
    X(kServicesYou, "Services_You", Text)                                                               \
    X(kServicesNoScores, "Services_NoScores", Text)                                                     \
    /* The five achievements, in the game-services slot order. */                                       \
    X(kAchievementLobbyCoinsName, "Achievement_LobbyCoins_Name", Text)                                  \
    X(kAchievementLobbyCoinsDesc, "Achievement_LobbyCoins_Desc", Text)                                  \
    X(kAchievementFirstSummonName, "Achievement_FirstSummon_Name", Text)                                \
    X(kAchievementFirstSummonDesc, "Achievement_FirstSummon_Desc", Text)                                \
    X(kAchievementFoodBookName, "Achievement_FoodBook_Name", Text)                                      \
    X(kAchievementFoodBookDesc, "Achievement_FoodBook_Desc", Text)                                      \
    X(kAchievementBest30Name, "Achievement_Best30_Name", Text)                                          \
    X(kAchievementBest30Desc, "Achievement_Best30_Desc", Text)                                          \
    X(kAchievementBest100Name, "Achievement_Best100_Name", Text)                                        \
    X(kAchievementBest100Desc, "Achievement_Best100_Desc", Text)                                        \
    /* The two leaderboards. */                                                                         \
    X(kLeaderboardBestScore, "Leaderboard_BestScore", Text)                                             \
    X(kLeaderboardMyBurger, "Leaderboard_MyBurger", Text)

namespace bunstack::text_keys {

// Uses the first two arguments of a row and drops the place, so X(kCommonOK, "Common_OK", Button)
// becomes inline constexpr std::string_view kCommonOK = "Common_OK"; with the semicolon supplied
// here because the rows have no separators of their own. The inline keyword gives the program one
// shared object per constant, however many sources include the header. Each view points at a
// string literal, which lives as long as the program, so it can be kept or copied freely.
#define BUNSTACK_CAPTION_CONSTANT(name, key, place) inline constexpr std::string_view name = key;
// Two rows with the same constant name fail to compile here as a redefinition, while two names
// that share one key string compile and put that key into the arrays twice. Rows of the list must
// end in a backslash, except the last, and notes between them must use the block form: lines are
// joined before comments are removed, so a double-slash note would swallow every row after it. The
// list macro itself stays defined after this header, so an including source can expand it with an
// X of its own.
BUNSTACK_CAPTION_KEYS(BUNSTACK_CAPTION_CONSTANT)
#undef BUNSTACK_CAPTION_CONSTANT

enum class CaptionPlace { Text, Button };

// One row of the list as a value. It is an aggregate filled by position, so the order of its two
// fields must match the order in which BUNSTACK_CAPTION_ENTRY writes them. Both fields can be used
// in constant expressions, which lets the table and the loops below run entirely in the compiler.
struct Caption {
    // Holds the table key, such as "Lobby_Play", and not the translated text. The view owns
    // nothing: it refers to the same literal as the named constant, so copying a Caption copies no
    // characters.
    std::string_view key;
    // Decides whether the key also enters kButtonCaptionKeys. It has no effect on kAllCaptionKeys,
    // which takes both kinds, so changing a row from Text to Button adds its key to the button
    // array and leaves the full one as it was.
    CaptionPlace place;
};

// Here the constant's name and the place are used and the key literal is dropped, so the entry
// reads its key from the constant defined above instead of repeating the string. X(kBootLoading,
// "Boot_Loading", Text) becomes Caption{kBootLoading, CaptionPlace::Text}, with its comma. The
// place is pasted in as an enumerator, so a row whose third argument is neither Text nor Button
// stops the build at this expansion. The comma after the last entry is allowed inside a braced
// list.
#define BUNSTACK_CAPTION_ENTRY(name, key, place) Caption{name, CaptionPlace::place},
// Both the element type and the length are deduced from the entries, so no count has to be kept in
// step with the list. That is why each entry spells out Caption, since bare braces would give the
// compiler no type to deduce from, and why the list needs at least one row. Entries keep list
// order: the twelve popup messages take 0 to 11 and kCommonOK sits at 12. Inserting a row shifts
// every later index, so refer to captions by constant and not by position.
inline constexpr std::array kCaptions = {BUNSTACK_CAPTION_KEYS(BUNSTACK_CAPTION_ENTRY)};
#undef BUNSTACK_CAPTION_ENTRY

// Every key of the list.
inline constexpr auto kAllCaptionKeys = [] {
    // The length comes from the table, so the two arrays always have equal size. The views start
    // out empty and the loop below replaces each of them.
    std::array<std::string_view, kCaptions.size()> keys{};
    // Copies index for index, so kAllCaptionKeys[i] is the key of kCaptions[i]; at i = 12 that is
    // "Common_OK". Code that needs the place of a key can therefore look it up in the table at the
    // same index. Duplicate keys are neither merged nor rejected.
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = kCaptions[i].key;
    // The lambda is called on the spot and its result initialises a constexpr variable, so the
    // loop has to be a valid constant expression. An index past the end of the array would be a
    // build error here, not a fault at run time.
    return keys;
}();

// The keys drawn on a standard button.
inline constexpr auto kButtonCaptionKeys = [] {
    // A first pass only counts, because the array's length is a template argument and must be a
    // constant before the array can be declared. Calling std::count_if in a constant expression
    // needs C++20. It returns a signed difference, which the cast turns into the size type that
    // std::array takes.
    constexpr auto count =
        static_cast<std::size_t>(std::count_if(kCaptions.begin(), kCaptions.end(), [](const Caption& c) {
            // This test has to stay the same as the one in the filling loop below. If it matched
            // fewer rows than the loop, the loop would write past the end and the build would
            // stop; if it matched more, the array would end in empty keys and compile without
            // complaint.
            return c.place == CaptionPlace::Button;
        }));
    // Exactly as long as the number of Button rows, so callers can walk the whole array without a
    // separate length. With no Button rows it would be an array of length zero, which std::array
    // permits.
    std::array<std::string_view, count> keys{};
    // The next free slot, which is also the number of keys stored so far. It needs its own counter
    // because positions here fall behind positions in the table as soon as a Text row is skipped.
    std::size_t next = 0;
    // The second pass goes through the table in order, so button keys keep the relative order of
    // the list.
    for (const Caption& caption : kCaptions) {
        // The post-increment stores at the current slot and then moves on, and only for a Button
        // row, which packs the keys without gaps. The twelve popup messages at 0 to 11 are
        // skipped, so "Common_OK" at table index 12 lands in slot 0 and "Common_Back" at 16 in
        // slot 4. "Boot_Loading" at 17 is Text and leaves the counter at 5, so "Lobby_Play" at 18
        // goes into slot 5.
        if (caption.place == CaptionPlace::Button) keys[next++] = caption.key;
    }
    // By now the counter equals the array's length, since both passes applied the same test to the
    // same table, so no slot is left empty.
    return keys;
}();

// Character texts, a name line and a description line; {0} = character id 0 to 15.
inline constexpr std::string_view kCharacterKeyPattern = "Character_{0}";

}  // namespace bunstack::text_keys

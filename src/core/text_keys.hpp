#pragma once

#include <array>
#include <string_view>

// Keys of the localisation table (assets/text/localization.csv) for every caption and
// message the screens show, so screens name them instead of spelling them out.
// Ingredient descriptions ("Hamburger_{category}_{index}") and character texts
// ("Character_{id}") are built from their schemes and are not listed here.
namespace bunstack::text_keys {

// Popup messages. Comment_AdsPlay, Comment_AdsReward: {0} = coins; Comment_Summon: {0} = price;
// Comment_NewHero, Comment_Select: {0} = the character's "Character_{0}" text.
inline constexpr std::string_view kCommentNoAds = "Comment_NoAds";
inline constexpr std::string_view kCommentAdsPlay = "Comment_AdsPlay";
inline constexpr std::string_view kCommentAdsReward = "Comment_AdsReward";
inline constexpr std::string_view kCommentRate = "Comment_Rate";
inline constexpr std::string_view kCommentRated = "Comment_Rated";
inline constexpr std::string_view kCommentUnlockGuide = "Comment_UnlockGuide";
inline constexpr std::string_view kCommentSkipGuide = "Comment_SkipGuide";
inline constexpr std::string_view kCommentSummon = "Comment_Summon";
inline constexpr std::string_view kCommentFullSummon = "Comment_FullSummon";
inline constexpr std::string_view kCommentNoCoin = "Comment_NoCoin";
inline constexpr std::string_view kCommentNewHero = "Comment_NewHero";
inline constexpr std::string_view kCommentSelect = "Comment_Select";

// Buttons every screen shares.
inline constexpr std::string_view kCommonOK = "Common_OK";
inline constexpr std::string_view kCommonCancel = "Common_Cancel";
inline constexpr std::string_view kCommonClose = "Common_Close";
inline constexpr std::string_view kCommonHome = "Common_Home";
inline constexpr std::string_view kCommonBack = "Common_Back";

// Boot screen.
inline constexpr std::string_view kBootLoading = "Boot_Loading";

// Lobby.
inline constexpr std::string_view kLobbyPlay = "Lobby_Play";
inline constexpr std::string_view kLobbyMenu = "Lobby_Menu";
inline constexpr std::string_view kLobbyMyBurger = "Lobby_MyBurger";
inline constexpr std::string_view kLobbyCharacters = "Lobby_Characters";
inline constexpr std::string_view kLobbyDropHint = "Lobby_DropHint";

// Guide panel about unlocking the burger editor.
inline constexpr std::string_view kUnlockGuideTitle = "UnlockGuide_Title";

// Lobby menu.
inline constexpr std::string_view kMenuTitle = "Menu_Title";
inline constexpr std::string_view kMenuBestBurger = "Menu_BestBurger";
inline constexpr std::string_view kMenuMyBurger = "Menu_MyBurger";
inline constexpr std::string_view kMenuFoodBook = "Menu_FoodBook";
inline constexpr std::string_view kMenuLeaderboard = "Menu_Leaderboard";
inline constexpr std::string_view kMenuAchievements = "Menu_Achievements";
inline constexpr std::string_view kMenuSettings = "Menu_Settings";

// Match play. Play_Stage is the word in front of the burger number.
inline constexpr std::string_view kPlayStage = "Play_Stage";
inline constexpr std::string_view kPlayCooking = "Play_Cooking";
inline constexpr std::string_view kPlayStartMyBurger = "Play_StartMyBurger";
inline constexpr std::string_view kPlayOrder = "Play_Order";
inline constexpr std::string_view kPlayNext = "Play_Next";
inline constexpr std::string_view kPlayTutorial = "Play_Tutorial";
inline constexpr std::string_view kPlayTimeOut = "Play_TimeOut";
inline constexpr std::string_view kPlayComplete = "Play_Complete";
inline constexpr std::string_view kPlayGameClear = "Play_GameClear";
inline constexpr std::string_view kPlayGameClearMessage = "Play_GameClearMessage";
inline constexpr std::string_view kPlayTapToContinue = "Play_TapToContinue";
inline constexpr std::string_view kPlayResume = "Play_Resume";

// Continue offer.
inline constexpr std::string_view kContinueTitle = "Continue_Title";
inline constexpr std::string_view kContinueMessage = "Continue_Message";
inline constexpr std::string_view kContinueWatch = "Continue_Watch";
inline constexpr std::string_view kContinueNoThanks = "Continue_NoThanks";

// Pause panel.
inline constexpr std::string_view kPauseTitle = "Pause_Title";
inline constexpr std::string_view kPauseScore = "Pause_Score";
inline constexpr std::string_view kPauseResume = "Pause_Resume";
inline constexpr std::string_view kPauseMain = "Pause_Main";

// Showcase.
inline constexpr std::string_view kShowcaseBurger = "Showcase_Burger";

// End panel of a replay.
inline constexpr std::string_view kReplayEndHint = "ReplayEnd_Hint";

// End panel of a custom burger.
inline constexpr std::string_view kMyBurgerEndTitle = "MyBurgerEnd_Title";
inline constexpr std::string_view kMyBurgerEndSave = "MyBurgerEnd_Save";

// Naming a custom burger before it is saved.
inline constexpr std::string_view kRegisterTitle = "Register_Title";
inline constexpr std::string_view kRegisterPlaceholder = "Register_Placeholder";
inline constexpr std::string_view kRegisterDefaultTitle = "Register_DefaultTitle";
inline constexpr std::string_view kRegisterSave = "Register_Save";
inline constexpr std::string_view kRegisterDone = "Register_Done";

// Game over screen.
inline constexpr std::string_view kGameOverTitle = "GameOver_Title";
inline constexpr std::string_view kGameOverScore = "GameOver_Score";
inline constexpr std::string_view kGameOverBest = "GameOver_Best";
inline constexpr std::string_view kGameOverCoins = "GameOver_Coins";
inline constexpr std::string_view kGameOverNewRecord = "GameOver_NewRecord";
inline constexpr std::string_view kGameOverRetry = "GameOver_Retry";
inline constexpr std::string_view kGameOverCharacters = "GameOver_Characters";
inline constexpr std::string_view kGameOverRate = "GameOver_Rate";
inline constexpr std::string_view kGameOverFreeCoins = "GameOver_FreeCoins";

// Character screen (the select button's NOW / SELECT / LOCKED are fixed labels).
inline constexpr std::string_view kRosterTitle = "Roster_Title";
inline constexpr std::string_view kRosterSummon = "Roster_Summon";

// Burger editor. Editor_Page: {0} = page, {1} = pages.
inline constexpr std::string_view kEditorTitle = "Editor_Title";
inline constexpr std::string_view kEditorHint = "Editor_Hint";
inline constexpr std::string_view kEditorMake = "Editor_Make";
inline constexpr std::string_view kEditorUndo = "Editor_Undo";
inline constexpr std::string_view kEditorPage = "Editor_Page";
inline constexpr std::string_view kEditorLayersLeft = "Editor_LayersLeft";
inline constexpr std::string_view kEditorMax = "Editor_Max";

// Ingredient picker of the editor.
inline constexpr std::string_view kPickerSelect = "Picker_Select";

// Category tabs of the editor and the food book.
inline constexpr std::string_view kCategoryBread = "Category_Bread";
inline constexpr std::string_view kCategoryMeat = "Category_Meat";
inline constexpr std::string_view kCategoryCheese = "Category_Cheese";
inline constexpr std::string_view kCategoryVegetable = "Category_Vegetable";
inline constexpr std::string_view kCategorySauce = "Category_Sauce";

// Saved burger list. MyBurgerList_Count: {0} = saved, {1} = the maximum.
inline constexpr std::string_view kMyBurgerListTitle = "MyBurgerList_Title";
inline constexpr std::string_view kMyBurgerListCount = "MyBurgerList_Count";
inline constexpr std::string_view kMyBurgerListDeleteGuide = "MyBurgerList_DeleteGuide";
inline constexpr std::string_view kMyBurgerListEmpty = "MyBurgerList_Empty";

// Food book. FoodBook_Found: {0} = met, {1} = all of the category.
inline constexpr std::string_view kFoodBookTitle = "FoodBook_Title";
inline constexpr std::string_view kFoodBookHint = "FoodBook_Hint";
inline constexpr std::string_view kFoodBookLocked = "FoodBook_Locked";
inline constexpr std::string_view kFoodBookFound = "FoodBook_Found";

// Settings (SKIP ON / SKIP OFF are fixed labels). Each language's own name reads the same in
// every language. Settings_Version: {0} = version.
inline constexpr std::string_view kSettingsTitle = "Settings_Title";
inline constexpr std::string_view kSettingsMusic = "Settings_Music";
inline constexpr std::string_view kSettingsSound = "Settings_Sound";
inline constexpr std::string_view kSettingsLanguage = "Settings_Language";
inline constexpr std::string_view kSettingsSkip = "Settings_Skip";
inline constexpr std::string_view kSettingsLanguageEnglish = "Settings_LanguageEnglish";
inline constexpr std::string_view kSettingsLanguageKorean = "Settings_LanguageKorean";
inline constexpr std::string_view kSettingsLanguageJapanese = "Settings_LanguageJapanese";
inline constexpr std::string_view kSettingsSocial = "Settings_Social";
inline constexpr std::string_view kSettingsVersion = "Settings_Version";

// Quit confirmation.
inline constexpr std::string_view kExitQuestion = "Exit_Question";
inline constexpr std::string_view kExitYes = "Exit_Yes";
inline constexpr std::string_view kExitNo = "Exit_No";

// The notice that the profile cannot reach the disk (a headline over one reason), and that it
// does again.
inline constexpr std::string_view kSaveCannotSave = "Save_CannotSave";
inline constexpr std::string_view kSaveReasonDiskFull = "Save_ReasonDiskFull";
inline constexpr std::string_view kSaveReasonReadOnly = "Save_ReasonReadOnly";
inline constexpr std::string_view kSaveReasonBusy = "Save_ReasonBusy";
inline constexpr std::string_view kSaveReasonIo = "Save_ReasonIo";
inline constexpr std::string_view kSaveReasonOther = "Save_ReasonOther";
inline constexpr std::string_view kSaveSavedAgain = "Save_SavedAgain";

// Screens of the desktop house-ad network. Ads_RewardIn: {0} = seconds left.
inline constexpr std::string_view kAdsLabel = "Ads_Label";
inline constexpr std::string_view kAdsBanner = "Ads_Banner";
inline constexpr std::string_view kAdsInterstitial = "Ads_Interstitial";
inline constexpr std::string_view kAdsOffer = "Ads_Offer";
inline constexpr std::string_view kAdsLoading = "Ads_Loading";
inline constexpr std::string_view kAdsRewardIn = "Ads_RewardIn";
inline constexpr std::string_view kAdsRewardEarned = "Ads_RewardEarned";
inline constexpr std::string_view kAdsSkip = "Ads_Skip";
inline constexpr std::string_view kAdsClose = "Ads_Close";

// Screens of the desktop game services.
inline constexpr std::string_view kServicesAchievements = "Services_Achievements";
inline constexpr std::string_view kServicesLeaderboards = "Services_Leaderboards";
inline constexpr std::string_view kServicesSigningIn = "Services_SigningIn";
inline constexpr std::string_view kServicesSignedIn = "Services_SignedIn";
inline constexpr std::string_view kServicesOffline = "Services_Offline";
inline constexpr std::string_view kServicesAchieved = "Services_Achieved";
inline constexpr std::string_view kServicesNotAchieved = "Services_NotAchieved";
inline constexpr std::string_view kServicesRank = "Services_Rank";
inline constexpr std::string_view kServicesScore = "Services_Score";
inline constexpr std::string_view kServicesYou = "Services_You";
inline constexpr std::string_view kServicesNoScores = "Services_NoScores";

// The five achievements, in the game-services slot order.
inline constexpr std::string_view kAchievementLobbyCoinsName = "Achievement_LobbyCoins_Name";
inline constexpr std::string_view kAchievementLobbyCoinsDesc = "Achievement_LobbyCoins_Desc";
inline constexpr std::string_view kAchievementFirstSummonName = "Achievement_FirstSummon_Name";
inline constexpr std::string_view kAchievementFirstSummonDesc = "Achievement_FirstSummon_Desc";
inline constexpr std::string_view kAchievementFoodBookName = "Achievement_FoodBook_Name";
inline constexpr std::string_view kAchievementFoodBookDesc = "Achievement_FoodBook_Desc";
inline constexpr std::string_view kAchievementBest30Name = "Achievement_Best30_Name";
inline constexpr std::string_view kAchievementBest30Desc = "Achievement_Best30_Desc";
inline constexpr std::string_view kAchievementBest100Name = "Achievement_Best100_Name";
inline constexpr std::string_view kAchievementBest100Desc = "Achievement_Best100_Desc";

// The two leaderboards.
inline constexpr std::string_view kLeaderboardBestScore = "Leaderboard_BestScore";
inline constexpr std::string_view kLeaderboardMyBurger = "Leaderboard_MyBurger";

// Every key above; the table must hold each of them in all three languages.
inline constexpr std::array kAllCaptionKeys = {
    kCommentNoAds,
    kCommentAdsPlay,
    kCommentAdsReward,
    kCommentRate,
    kCommentRated,
    kCommentUnlockGuide,
    kCommentSkipGuide,
    kCommentSummon,
    kCommentFullSummon,
    kCommentNoCoin,
    kCommentNewHero,
    kCommentSelect,
    kCommonOK,
    kCommonCancel,
    kCommonClose,
    kCommonHome,
    kCommonBack,
    kBootLoading,
    kLobbyPlay,
    kLobbyMenu,
    kLobbyMyBurger,
    kLobbyCharacters,
    kLobbyDropHint,
    kUnlockGuideTitle,
    kMenuTitle,
    kMenuBestBurger,
    kMenuMyBurger,
    kMenuFoodBook,
    kMenuLeaderboard,
    kMenuAchievements,
    kMenuSettings,
    kPlayStage,
    kPlayCooking,
    kPlayStartMyBurger,
    kPlayOrder,
    kPlayNext,
    kPlayTutorial,
    kPlayTimeOut,
    kPlayComplete,
    kPlayGameClear,
    kPlayGameClearMessage,
    kPlayTapToContinue,
    kPlayResume,
    kContinueTitle,
    kContinueMessage,
    kContinueWatch,
    kContinueNoThanks,
    kPauseTitle,
    kPauseScore,
    kPauseResume,
    kPauseMain,
    kShowcaseBurger,
    kReplayEndHint,
    kMyBurgerEndTitle,
    kMyBurgerEndSave,
    kRegisterTitle,
    kRegisterPlaceholder,
    kRegisterDefaultTitle,
    kRegisterSave,
    kRegisterDone,
    kGameOverTitle,
    kGameOverScore,
    kGameOverBest,
    kGameOverCoins,
    kGameOverNewRecord,
    kGameOverRetry,
    kGameOverCharacters,
    kGameOverRate,
    kGameOverFreeCoins,
    kRosterTitle,
    kRosterSummon,
    kEditorTitle,
    kEditorHint,
    kEditorMake,
    kEditorUndo,
    kEditorPage,
    kEditorLayersLeft,
    kEditorMax,
    kPickerSelect,
    kCategoryBread,
    kCategoryMeat,
    kCategoryCheese,
    kCategoryVegetable,
    kCategorySauce,
    kMyBurgerListTitle,
    kMyBurgerListCount,
    kMyBurgerListDeleteGuide,
    kMyBurgerListEmpty,
    kFoodBookTitle,
    kFoodBookHint,
    kFoodBookLocked,
    kFoodBookFound,
    kSettingsTitle,
    kSettingsMusic,
    kSettingsSound,
    kSettingsLanguage,
    kSettingsSkip,
    kSettingsLanguageEnglish,
    kSettingsLanguageKorean,
    kSettingsLanguageJapanese,
    kSettingsSocial,
    kSettingsVersion,
    kExitQuestion,
    kExitYes,
    kExitNo,
    kSaveCannotSave,
    kSaveReasonDiskFull,
    kSaveReasonReadOnly,
    kSaveReasonBusy,
    kSaveReasonIo,
    kSaveReasonOther,
    kSaveSavedAgain,
    kAdsLabel,
    kAdsBanner,
    kAdsInterstitial,
    kAdsOffer,
    kAdsLoading,
    kAdsRewardIn,
    kAdsRewardEarned,
    kAdsSkip,
    kAdsClose,
    kServicesAchievements,
    kServicesLeaderboards,
    kServicesSigningIn,
    kServicesSignedIn,
    kServicesOffline,
    kServicesAchieved,
    kServicesNotAchieved,
    kServicesRank,
    kServicesScore,
    kServicesYou,
    kServicesNoScores,
    kAchievementLobbyCoinsName,
    kAchievementLobbyCoinsDesc,
    kAchievementFirstSummonName,
    kAchievementFirstSummonDesc,
    kAchievementFoodBookName,
    kAchievementFoodBookDesc,
    kAchievementBest30Name,
    kAchievementBest30Desc,
    kAchievementBest100Name,
    kAchievementBest100Desc,
    kLeaderboardBestScore,
    kLeaderboardMyBurger,
};

// Captions drawn on a standard button (about 200 units wide at 32 px): they must stay
// within 12 half-width or 6 full-width cells.
inline constexpr std::array kButtonCaptionKeys = {
    kCommonOK,
    kCommonCancel,
    kCommonClose,
    kCommonHome,
    kCommonBack,
    kLobbyPlay,
    kLobbyMenu,
    kLobbyMyBurger,
    kLobbyCharacters,
    kMenuBestBurger,
    kMenuMyBurger,
    kMenuFoodBook,
    kMenuLeaderboard,
    kMenuAchievements,
    kMenuSettings,
    kPlayResume,
    kContinueWatch,
    kContinueNoThanks,
    kPauseResume,
    kPauseMain,
    kMyBurgerEndSave,
    kRegisterSave,
    kGameOverRetry,
    kGameOverCharacters,
    kGameOverRate,
    kGameOverFreeCoins,
    kRosterSummon,
    kEditorMake,
    kEditorUndo,
    kPickerSelect,
    kCategoryBread,
    kCategoryMeat,
    kCategoryCheese,
    kCategoryVegetable,
    kCategorySauce,
    kSettingsLanguageEnglish,
    kSettingsLanguageKorean,
    kSettingsLanguageJapanese,
    kSettingsSocial,
    kExitYes,
    kExitNo,
    kAdsSkip,
    kAdsClose,
};

// Character texts, a name line and a description line; {0} = character id 0 to 15.
inline constexpr std::string_view kCharacterKeyPattern = "Character_{0}";

}  // namespace bunstack::text_keys

/*
 * Connects the game's progress to the platform's achievements and leaderboards. Tables built in
 * the constructor tie each platform id to a preference key and, for achievements, to a condition
 * method. New best scores arrive through a listener on UserData and pass through the
 * CheckAndReport methods, which drop anything already reported. A sign-in made from one of the
 * screen buttons is followed by a catch-up over both tables. Preferences are written only when the
 * platform confirms a report.
 */
#include "services/game_center.hpp"

#include "core/persistent.hpp"
#include "data/pref_keys.hpp"
#include "data/user_data.hpp"
#include "engine/log.hpp"
#include "engine/prefs.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "platform/deployment/deployment_settings.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace bunstack {

GameCenter::Ids GameCenter::Ids::Load(const platform::DeploymentSettings& settings) {
    Ids ids;
    for (std::size_t i = 0; i < ACHIEVEMENT_POINTERS.size(); ++i)
        ids.achievements[i] = settings.GetString(ACHIEVEMENT_POINTERS[i]);
    for (std::size_t i = 0; i < BOARD_POINTERS.size(); ++i)
        ids.leaderboards[i] = settings.GetString(BOARD_POINTERS[i]);
    return ids;
}

GameCenter::GameCenter(std::unique_ptr<platform::GameServices> services, const Ids& ids)
    : mServices(std::move(services)) {
    if (!mServices) throw std::invalid_argument("GameCenter needs game services");
    // Positions matter here: index i must mean the same achievement in this list, in
    // ACHIEVEMENT_POINTERS and in the Achievement enum, because the loop below joins them by index
    // alone.
    const std::array<BoolCallback, ACHIEVEMENT_COUNT> conditions = {
        BoolCallback::Of<&GameCenter::Achiv1>(this), BoolCallback::Of<&GameCenter::Achiv2>(this),
        BoolCallback::Of<&GameCenter::Achiv3>(this), BoolCallback::Of<&GameCenter::Achiv4>(this),
        BoolCallback::Of<&GameCenter::Achiv5>(this)};
    for (std::size_t i = 0; i < achivs.size(); ++i) {
        // Preference keys count from 1 while slots count from 0, so slot 3 (Best30) is stored
        // under Achiv(4).
        achivs[i] = {ids.achievements[i], PrefKeys::Achiv(static_cast<int>(i) + 1).name, conditions[i]};
    }
    for (std::size_t i = 0; i < boards.size(); ++i) {
        boards[i] = {ids.leaderboards[i], PrefKeys::Board(static_cast<int>(i) + 1).name};
    }
}

GameCenter::~GameCenter() = default;

void GameCenter::Awake() {
    if (!RegisterOrDestroy(*this)) return;
    KeepAcrossScenes(*this);
}

void GameCenter::Start() {
    // An instance already marked for destruction must not install its listener.
    if (IsDestroyRequested()) return;
    // A new best score goes to the leaderboard and may earn the score achievements.
    if (UserData* user = UserData::instance()) {
        // The listener captures nothing and looks the instance up at each call, so it stays valid
        // if this object goes first. The two achievement conditions read bestScore() from UserData
        // rather than the score passed in, so the new best must be stored before the listener is
        // called.
        user->SetBestScoreListener([](int score) {
            GameCenter* center = GameCenter::instance();
            if (!center) return;
            center->CheckAndReportScore(Leaderboard::BestScore, score);
            center->CheckAndReportAchived(Achievement::Best30);
            center->CheckAndReportAchived(Achievement::Best100);
        });
    }
}

engine::Prefs& GameCenter::Prefs() const {
    return GetWorld().GetServices().GetPrefs();
}

void GameCenter::Login() {
    mServices->Activate();
    // The result is ignored here; only LoginInPlaying follows a sign-in with the catch-up reports.
    mServices->Authenticate([](bool) {});
}

bool GameCenter::isLogin() const {
    return mServices->IsAuthenticated();
}

void GameCenter::ShowAchiv() {
    if (isLogin()) {
        mServices->ShowAchievementsUI();
    } else {
        // Signing in does not open the screen afterwards; the player has to ask for it again.
        // ShowBoard behaves the same way.
        LoginInPlaying();
    }
}

void GameCenter::ShowBoard() {
    if (isLogin()) {
        mServices->ShowLeaderboardUI();
    } else {
        LoginInPlaying();
    }
}

void GameCenter::LoginInPlaying() {
    mServices->Activate();
    // Does nothing once this object is gone.
    const ContinueCallback done = ContinueCallback::Of<&GameCenter::AllCheckAndReport>(this);
    mServices->Authenticate([done](bool isSuccess) { done(isSuccess); });
}

// The key is the platform's identifier, not the preference key. An unknown one is ignored, and the
// condition is evaluated only when the achievement is not yet marked as reported.
void GameCenter::CheckAndReportAchived(std::string_view key) {
    if (!isLogin()) return;
    const auto found =
        std::find_if(achivs.begin(), achivs.end(), [key](const AchivmentKey& a) { return a.key == key; });
    if (found == achivs.end()) return;
    if (found->isAchived(Prefs())) return;
    if (!IsConditionMet(*found)) return;
    ReportAchieved(*found);
}

void GameCenter::CheckAndReportScore(std::string_view key, int score) {
    if (!isLogin()) return;
    const auto found =
        std::find_if(boards.begin(), boards.end(), [key](const BoardKey& b) { return b.key == key; });
    if (found == boards.end()) return;
    // Equal scores are not sent again: with 40 stored, 40 stops here and 41 goes out. A missing
    // value reads 0, so a score of 0 is not sent either.
    if (found->reportedValue(Prefs()) >= score) return;
    ReportBoard(*found, score, [score] { return score; });
}

// Runs when the sign-in from LoginInPlaying completes and sends the achievements that were met
// while signed out. A failed sign-in reports nothing.
void GameCenter::AllCheckAndReport(bool isSuccess) {
    if (!isSuccess) return;
    for (const AchivmentKey& achievement : achivs) {
        if (!achievement.isAchived(Prefs()) && IsConditionMet(achievement)) ReportAchieved(achievement);
    }
    ReportScoreAll();
}

void GameCenter::ReportScoreAll() {
    UserData* user = UserData::instance();
    if (!user) return;
    ReportBoard(boards[static_cast<std::size_t>(Leaderboard::BestScore)], user->bestScore(), [] {
        const UserData* now = UserData::instance();
        return now ? now->bestScore() : 0;
    });
    ReportBoard(boards[static_cast<std::size_t>(Leaderboard::MyBurger)], user->myBestScore(), [] {
        const UserData* now = UserData::instance();
        return now ? now->myBestScore() : 0;
    });
}

bool GameCenter::IsConditionMet(const AchivmentKey& achievement) {
    // A condition must never stop its caller (the game over screen checks first thing).
    try {
        // An unset condition counts as not met. An exception derived from std::exception also
        // reads as not met, so AllCheckAndReport goes on to the next achievement.
        return achievement.checkAchiv && achievement.checkAchiv();
    } catch (const std::exception& error) {
        engine::LogWarning("achievement {}: condition failed: {}", achievement.key, error.what());
        return false;
    }
}

void GameCenter::ReportAchieved(const AchivmentKey& achievement) {
    // The completion holds this pointer and a copy of the achievement instead of this object, so
    // it can run after GameCenter is gone. The preferences themselves must still exist then.
    engine::Prefs* prefs = &Prefs();
    mServices->ReportProgress(achievement.key, 100.0, [prefs, achievement](bool success) {
        // A failure stores nothing, so a later check tries again.
        if (success) achievement.SetAchived(*prefs, true);
    });
}

void GameCenter::ReportBoard(const BoardKey& board, int score, std::function<int()> storedValue) {
    engine::Prefs* prefs = &Prefs();
    mServices->ReportScore(score, board.key,
                           [prefs, board, storedValue = std::move(storedValue)](bool success) {
                               if (success) board.SetReportedValue(*prefs, storedValue());
                           });
}

bool GameCenter::Achiv1() {
    // Reads the coin count from the preferences, so this condition works without a UserData
    // instance.
    return Prefs().GetInt(PrefKeys::MainCoin().name, 0) >= LOBBY_COINS_GOAL;
}

bool GameCenter::Achiv2() {
    const UserData* user = UserData::instance();
    if (!user) return false;
    // Starts at 1, so character 0 does not count as a summon.
    for (int id = 1; id < UserData::CHARACTER_MAX; ++id) {
        if (user->IsChUnlocked(id)) return true;
    }
    return false;
}

bool GameCenter::Achiv3() {
    UserData* user = UserData::instance();
    if (!user) return false;
    // The counts are fetched anew at each check, and without a source the result is false.
    return mFoodCounts && FoodBookGoal::IsComplete(user->foodbook(), mFoodCounts());
}

bool GameCenter::Achiv4() {
    const UserData* user = UserData::instance();
    // The goal is inclusive: a best score of exactly 30 earns it.
    return user && user->bestScore() >= BEST_SCORE_GOAL;
}

bool GameCenter::Achiv5() {
    const UserData* user = UserData::instance();
    return user && user->bestScore() >= BEST_SCORE_GOAL_HIGH;
}

}  // namespace bunstack

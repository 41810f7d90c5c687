#pragma once

#include "core/callbacks.hpp"
#include "core/singleton.hpp"
#include "engine/component.hpp"
#include "platform/gameservices/game_services.hpp"
#include "services/achivment_key.hpp"
#include "services/board_key.hpp"
#include "services/food_book_goal.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Prefs;
}
namespace platform {
class DeploymentSettings;
}

namespace bunstack {

// The game's side of the game services: sign-in, five achievements and two
// leaderboards, and the platform's own screens. Reports go out only while
// signed in; each success is remembered in the plain store, so an
// achievement is reported once and a leaderboard only hears values above the
// last one that went through. Completions may come in any order: each one
// touches only the key of what it reported.
class GameCenter : public engine::Component, public Singleton<GameCenter> {
public:
    static constexpr int ACHIEVEMENT_COUNT = 5;
    static constexpr int BOARD_COUNT = 2;
    static constexpr int LOBBY_COINS_GOAL = 100;
    static constexpr int BEST_SCORE_GOAL = 30;
    static constexpr int BEST_SCORE_GOAL_HIGH = 100;

    // Slots, in table order.
    enum class Achievement { LobbyCoins = 0, FirstSummon = 1, FoodBook = 2, Best30 = 3, Best100 = 4 };
    enum class Leaderboard { BestScore = 0, MyBurger = 1 };

    // The platform's identifiers, configuration of the deployment.
    struct Ids {
        static constexpr std::array<std::string_view, ACHIEVEMENT_COUNT> ACHIEVEMENT_POINTERS = {
            "/game_services/ACH_LOBBY_COINS", "/game_services/ACH_FIRST_SUMMON",
            "/game_services/ACH_FOOD_BOOK", "/game_services/ACH_BEST_30", "/game_services/ACH_BEST_100"};
        static constexpr std::array<std::string_view, BOARD_COUNT> BOARD_POINTERS = {
            "/game_services/LB_BEST_SCORE", "/game_services/LB_MY_BURGER"};

        std::array<std::string, ACHIEVEMENT_COUNT> achievements;
        std::array<std::string, BOARD_COUNT> leaderboards;

        static Ids Load(const platform::DeploymentSettings& settings);
    };

    // The number of ingredients of each category the art has.
    using FoodCountsSource = std::function<FoodBookGoal::Counts()>;

    GameCenter(std::unique_ptr<platform::GameServices> services, const Ids& ids);
    ~GameCenter() override;

    std::array<AchivmentKey, ACHIEVEMENT_COUNT> achivs;
    std::array<BoardKey, BOARD_COUNT> boards;

    const std::string& Id(Achievement slot) const { return achivs[static_cast<std::size_t>(slot)].key; }
    const std::string& Id(Leaderboard slot) const { return boards[static_cast<std::size_t>(slot)].key; }

    void Login();
    bool isLogin() const;
    void ShowAchiv();
    void ShowBoard();
    void CheckAndReportAchived(std::string_view key);
    void CheckAndReportAchived(Achievement slot) { CheckAndReportAchived(Id(slot)); }
    void CheckAndReportScore(std::string_view key, int score);
    void CheckAndReportScore(Leaderboard slot, int score) { CheckAndReportScore(Id(slot), score); }
    void LoginInPlaying();
    void AllCheckAndReport(bool isSuccess);
    void ReportScoreAll();

    bool Achiv1();
    bool Achiv2();
    bool Achiv3();
    bool Achiv4();
    bool Achiv5();

    // GM hands over its counts when it wakes; without a source the
    // food-book achievement is not earned.
    void SetFoodCounts(FoodCountsSource source) { mFoodCounts = std::move(source); }

    platform::GameServices& Services() const { return *mServices; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Prefs& Prefs() const;
    bool IsConditionMet(const AchivmentKey& achievement);
    void ReportAchieved(const AchivmentKey& achievement);
    void ReportBoard(const BoardKey& board, int score, std::function<int()> storedValue);

    std::unique_ptr<platform::GameServices> mServices;
    FoodCountsSource mFoodCounts;
};

}  // namespace bunstack

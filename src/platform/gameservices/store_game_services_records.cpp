/*
 * Keeps progress, best score and score count in a preference store under keys built from the ids.
 * Single scores are not kept: RecordScore folds each one into the best and the count. The readers
 * turn missing or unusable values into defaults, and the writers compare against what is stored
 * before they set anything.
 */
#include "platform/gameservices/store_game_services_records.hpp"

#include "engine/prefs.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

std::string ProgressKey(std::string_view achievementId) {
    return "achievement/" + std::string(achievementId);
}

std::string BestKey(std::string_view leaderboardId) {
    return "leaderboard/" + std::string(leaderboardId) + "/best";
}

std::string CountKey(std::string_view leaderboardId) {
    return "leaderboard/" + std::string(leaderboardId) + "/count";
}

}  // namespace

StoreGameServicesRecords::StoreGameServicesRecords(std::unique_ptr<engine::Prefs> store)
    : mStore(std::move(store)) {
    if (!mStore) throw std::invalid_argument("StoreGameServicesRecords: no store");
}

StoreGameServicesRecords::~StoreGameServicesRecords() = default;

void StoreGameServicesRecords::RecordProgress(std::string_view achievementId, double percent) {
    // Narrowed before the comparison, so repeating a percentage equals the stored float and writes
    // nothing. Lower values are dropped too: with 50 stored, 30 changes nothing.
    const auto value = static_cast<float>(percent);
    if (value > mStore->GetFloat(ProgressKey(achievementId), 0.0f))
        mStore->SetFloat(ProgressKey(achievementId), value);
}

double StoreGameServicesRecords::Progress(std::string_view achievementId) const {
    return std::max(0.0f, mStore->GetFloat(ProgressKey(achievementId), 0.0f));
}

void StoreGameServicesRecords::RecordScore(std::string_view leaderboardId, std::int64_t value) {
    const std::optional<std::int64_t> best = BestScore(leaderboardId);
    engine::PrefsBatch report(*mStore);
    // Without a readable best any value is taken, even a negative one. It is stored as text
    // because a 64-bit score may not fit the store's int.
    if (!best || value > *best) mStore->SetString(BestKey(leaderboardId), std::to_string(value));
    const int count = ScoreCount(leaderboardId);
    // The count stops at the largest int, where adding one would overflow.
    if (count < std::numeric_limits<int>::max()) mStore->SetInt(CountKey(leaderboardId), count + 1);
}

std::optional<std::int64_t> StoreGameServicesRecords::BestScore(std::string_view leaderboardId) const {
    const std::string text = mStore->GetString(BestKey(leaderboardId));
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits: "12x" would otherwise read as 12.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int StoreGameServicesRecords::ScoreCount(std::string_view leaderboardId) const {
    return std::max(0, mStore->GetInt(CountKey(leaderboardId), 0));
}

}  // namespace platform

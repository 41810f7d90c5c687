/*
 * Holds every asynchronous call back until its completion is triggered. The three request methods
 * funnel into Add, which writes both a lasting log and a queue of waiting calls. Complete takes
 * entries out of the queue only, so the log still lists finished calls.
 */
#include "platform/gameservices/scripted_game_services.hpp"

#include <stdexcept>
#include <utility>

namespace platform {

void ScriptedGameServices::Authenticate(Completion done) {
    Add({Kind::SignIn, {}, 0.0, 0}, std::move(done));
}

void ScriptedGameServices::ReportProgress(std::string_view achievementId, double percent, Completion done) {
    Add({Kind::Progress, std::string(achievementId), percent, 0}, std::move(done));
}

void ScriptedGameServices::ReportScore(std::int64_t value, std::string_view leaderboardId, Completion done) {
    Add({Kind::Score, std::string(leaderboardId), 0.0, value}, std::move(done));
}

void ScriptedGameServices::Add(Call call, Completion done) {
    calls.push_back(call);
    mPending.push_back({std::move(call), std::move(done)});
    // The entry just pushed is the last, so size - 1 picks it even while older calls wait.
    if (completeAtOnce) Complete(mPending.size() - 1, succeed);
}

void ScriptedGameServices::Complete(std::size_t index, bool success) {
    if (index >= mPending.size()) {
        throw std::out_of_range("ScriptedGameServices::Complete: no pending call " + std::to_string(index) +
                                " of " + std::to_string(mPending.size()));
    }
    // Taken out of the queue before its completion runs, since that completion may make new calls
    // and so reallocate mPending.
    Waiting waiting = std::move(mPending[index]);
    mPending.erase(mPending.begin() + static_cast<std::ptrdiff_t>(index));
    // Set before the completion runs, so it sees the new state; a failed sign-in also clears an
    // earlier success.
    if (waiting.call.kind == Kind::SignIn) authenticated = success;
    if (waiting.done) waiting.done(success);
}

void ScriptedGameServices::CompleteAll(bool success) {
    // Completions may report again; those stay pending.
    std::size_t count = mPending.size();
    while (count-- > 0 && !mPending.empty()) Complete(0, success);
}

std::vector<ScriptedGameServices::Call> ScriptedGameServices::Reports(Kind kind) const {
    std::vector<Call> found;
    for (const Call& call : calls) {
        if (call.kind == kind) found.push_back(call);
    }
    return found;
}

}  // namespace platform

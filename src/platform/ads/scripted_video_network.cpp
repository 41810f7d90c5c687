/*
 * Records each request and holds a ready video's handler until Finish uses it.
 */
#include "platform/ads/scripted_video_network.hpp"

#include <utility>

namespace platform {

bool ScriptedVideoAdNetwork::IsReady(std::string_view placement) {
    readyAsked.emplace_back(placement);
    return ready;
}

void ScriptedVideoAdNetwork::Show(std::string_view placement, ResultHandler handler) {
    shown.emplace_back(placement);
    if (!ready) {
        if (handler) handler(ShowResult::Failed);
        return;
    }
    mPending = std::move(handler);
    if (finishAtOnce) Finish(result);
}

void ScriptedVideoAdNetwork::Finish(ShowResult ended) {
    ResultHandler handler = std::move(mPending);
    // Cleared before the call, so a handler that calls Show again keeps its new handler pending.
    mPending = nullptr;
    if (handler) handler(ended);
}

}  // namespace platform

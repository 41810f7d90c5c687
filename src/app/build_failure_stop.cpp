/*
 * Turns the world's report of a failed scene build into a stop request and one printable line; the
 * handler set in the constructor feeds both WantsToStop and Message.
 */
#include "app/build_failure_stop.hpp"

#include "engine/utf8.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace bunstack {

BuildFailureStop::BuildFailureStop(engine::World& world) : mWorld(world) {
    mWorld.SetBuildFailureHandler([this](const engine::World::BuildFailure& failure) {
        if (!mFailure) mFailure = failure;
    });
}

BuildFailureStop::~BuildFailureStop() {
    // The handler holds a pointer to this object, so it must go first.
    mWorld.SetBuildFailureHandler({});
}

std::optional<std::string> BuildFailureStop::Message() const {
    if (!mFailure) return std::nullopt;
    std::string message = fmt::format("cannot build the scene '{}': {}", mFailure->scene, mFailure->reason);
    // A parser's message may quote the damaged bytes themselves.
    std::replace_if(
        message.begin(), message.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    // Line breaks are spaces by now, so dropping control characters joins no words.
    return engine::utf8::DropControlChars(engine::utf8::Sanitize(message));
}

}  // namespace bunstack

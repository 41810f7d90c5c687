#pragma once

#include "engine/callback.hpp"

namespace bunstack {

// The game's callback types are the engine's: bound calls that compare equal
// when made from the same object and member.
using Callback = engine::Callback;
using BoolCallback = engine::BoolCallback;
using ContinueCallback = engine::ContinueCallback;

}  // namespace bunstack

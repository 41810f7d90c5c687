/*
 * Resolves the play mode for the score look-ups, asking the installed provider at each call and
 * using Main while none is set.
 */
#include "data/hard_data.hpp"

#include "core/persistent.hpp"

#include <utility>

namespace bunstack {

HardData::HardData(ModeProvider modeProvider) : mModeProvider(std::move(modeProvider)) {}

void HardData::SetModeProvider(ModeProvider modeProvider) {
    mModeProvider = std::move(modeProvider);
}

PlayMode HardData::CurrentMode() const {
    return mModeProvider ? mModeProvider() : PlayMode::Main;
}

void HardData::Awake() {
    if (RegisterOrDestroy(*this)) KeepAcrossScenes(*this);
}

}  // namespace bunstack

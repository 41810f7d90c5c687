/*
 * Each update turns the time since the last restart into a count of visible characters for the
 * label. Once the count reaches the label's length, Update goes through the public Finish, which
 * lifts the limit and raises onFinished once per run.
 */
#include "engine/ui/typewriter.hpp"

#include "engine/node.hpp"
#include "engine/ui/label.hpp"

#include <cmath>

namespace engine {

void Typewriter::Awake() {
    mLabel = GetNode().GetComponent<Label>();
}

Label* Typewriter::TargetLabel() {
    if (!mLabel) mLabel = GetNode().GetComponent<Label>();
    return mLabel.Get();
}

void Typewriter::Restart() {
    mElapsed = 0.0f;
    mRevealing = true;
    if (Label* label = TargetLabel()) label->SetVisibleCount(0);
}

void Typewriter::Finish() {
    if (Label* label = TargetLabel()) label->SetVisibleCount(std::nullopt);
    if (!mRevealing) return;
    // Cleared before the notice, so a handler that calls Restart is not undone here.
    mRevealing = false;
    onFinished();
}

void Typewriter::Update(float dt) {
    if (!mRevealing) return;
    Label* label = TargetLabel();
    if (!label) return;
    mElapsed += dt;
    // At 30 characters a second, 0.05 s gives 1.5, so one character shows.
    const double shown = std::floor(static_cast<double>(mElapsed) * charactersPerSecond);
    if (shown >= static_cast<double>(label->CharacterCount())) {
        Finish();
    } else {
        label->SetVisibleCount(static_cast<std::size_t>(shown));
    }
}

}  // namespace engine

/*
 * Closes and reopens a row of buttons as they are hidden and shown. Update compares each button's
 * own active flag with those kept by the last Arrange, and arranges again when a flag or the
 * list's length differs.
 */
#include "results/centred_row.hpp"

#include "engine/node.hpp"

namespace bunstack {

namespace {

bool IsShown(const engine::Ref<engine::Node>& button) {
    const engine::Node* node = button.Get();
    return node && node->ActiveSelf();
}

}  // namespace

void CentredRow::Update(float) {
    bool same = mShown.size() == buttons.size();
    for (std::size_t i = 0; same && i < buttons.size(); ++i) same = mShown[i] == IsShown(buttons[i]);
    if (!same) Arrange();
}

void CentredRow::Arrange() {
    mShown.assign(buttons.size(), false);
    int count = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) count += (mShown[i] = IsShown(buttons[i])) ? 1 : 0;
    // Three shown at apart 100 start at centreX - 100; one sits on centreX.
    float x = centreX - apart * static_cast<float>(count - 1) / 2.0f;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!mShown[i]) continue;
        buttons[i]->position.x = x;
        x += apart;
    }
}

}  // namespace bunstack

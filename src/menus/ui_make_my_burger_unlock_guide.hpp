#pragma once

#include "engine/component.hpp"

namespace bunstack {

// A small panel telling how the burger editor is unlocked. It only closes
// itself; the back key closes it while it is open.
class UI_MakeMyBurgerUnlockGuide : public engine::Component {
public:
    void OnClick_Close();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bunstack

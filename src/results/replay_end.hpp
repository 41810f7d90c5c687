#pragma once

#include "engine/component.hpp"

namespace bunstack {

// The panel left up at the end of a replay. Going back closes the showcase
// and uncovers the menu that started it; while it is shown the back key
// does the same.
class Replay_End : public engine::Component {
public:
    void OnClick_Back();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bunstack

#pragma once

#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace engine {
class Node;
}

namespace bunstack {

// The panel left up when a custom burger is finished: go home, or name the
// burger and save it. While it is shown the back key goes home.
class Myburger_End : public engine::Component, public Wired {
public:
    // Scene content: the naming panel (UI_Register).
    engine::Ref<engine::Node> _uiRegister;

    void OnClick_Home();
    void OnClick_Register();

    void CheckWiring() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bunstack

#pragma once

#include "core/callbacks.hpp"
#include "core/singleton.hpp"
#include "engine/component.hpp"

namespace bunstack {

// The quit confirmation. When it first starts it puts Exit at the bottom of
// the back-key stack and hides itself, so a back key that nothing else claims
// opens it; while shown, the back key cancels it.
class UI_Exit : public engine::Component, public Singleton<UI_Exit> {
public:
    void Exit();
    // Quits the application after the click sound.
    void OnClick_Exit();
    void OnClick_Cancel();

    bool IsShown() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace bunstack

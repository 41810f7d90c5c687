#pragma once

#include "core/callbacks.hpp"
#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace engine {
class Label;
}  // namespace engine

namespace bunstack {

// The pause: stops the play while shown, shows the score, and resumes or
// leaves. The component sits on the panel's node. The play it stops is
// reached through setPlaying, so the panel works under any parent.
class UI_Pause : public engine::Component, public Wired {
public:
    // Scene content, wired by the layout.
    engine::Ref<engine::Label> _score;
    // Told false when the panel opens and true when it closes.
    ContinueCallback setPlaying;

    void Show();
    void Hide();
    bool IsShown() const;

    void RefreshView();
    // The resume button, and the back key while the panel is shown.
    void OnClick_Restart();
    void OnClick_Main();

    void CheckWiring() const override;

protected:
    void Awake() override;
    // A panel taken down with its scene leaves no back-key handler behind.
    void OnDisable() override;

private:
    void RemoveBackkey();

    bool mShown = false;
};

}  // namespace bunstack

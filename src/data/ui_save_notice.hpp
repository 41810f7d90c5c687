#pragma once

#include "engine/component.hpp"
#include "engine/prefs.hpp"
#include "engine/ref.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Label;
class Node;
class Sprite;
class World;
}  // namespace engine

namespace bunstack {

// Tells the player, in their language, that their progress cannot reach the
// disk right now and why, and later that it does again. It listens to the
// preference store's fault, takes no taps and goes after a few seconds; the
// store itself keeps everything and retries.
class UI_SaveNotice : public engine::Component {
public:
    static constexpr std::string_view NODE_NAME = "SaveNotice";
    // Above the popup, below the adverts' and services' own screens.
    static constexpr int PANEL_DEPTH = 950;
    static constexpr float FAULT_SECONDS = 6.0f;
    static constexpr float RECOVERY_SECONDS = 3.0f;

    // The notice on the persistent root, made the first time.
    static engine::Ref<UI_SaveNotice> Ensure(engine::World& world);

    bool IsShown() const;
    // The text shown now, or last.
    const std::string& Text() const { return mText; }

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Build();
    void OnFault(const std::optional<engine::PrefsFault>& fault);
    void Show(std::string text, float seconds);

    engine::Ref<engine::Node> _box;
    engine::Ref<engine::Sprite> _back;
    engine::Ref<engine::Label> _label;
    std::string mText;
    float mLeft = 0.0f;
    bool mFaulted = false;
};

}  // namespace bunstack

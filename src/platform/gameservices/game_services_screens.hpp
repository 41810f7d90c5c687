#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "platform/gameservices/game_services_look.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
class Node;
class Sprite;
class World;
}  // namespace engine

namespace platform {

// Where the desktop game services draw and keep time: a node of the
// persistent scene, above everything else, with a sign-in notice at the top
// and one full-screen list that shows either the achievements or the
// leaderboards. Its update delivers the services' completions, so they
// always arrive in the frame loop.
class GameServicesScreens final : public engine::Component {
public:
    static constexpr std::string_view NODE_NAME = "GameServices";
    static constexpr int PANEL_DEPTH = 1100;
    static constexpr float TOAST_SECONDS = 2.5f;

    // One line of the list; texts are already localised.
    struct Row {
        std::string icon;
        bool earned = true;  // false: the icon is drawn grey
        std::string title;
        std::string detail;
        std::string status;
    };

    static engine::Ref<GameServicesScreens> Ensure(engine::World& world, const GameServicesLook& look);

    explicit GameServicesScreens(GameServicesLook look);

    // Runs `deliver` once `seconds` of game time have passed, and never in
    // the frame of the call.
    void Later(float seconds, std::function<void()> deliver);
    std::size_t PendingCount() const { return mPending.size(); }

    void ShowList(std::string_view titleKey, const std::vector<Row>& rows);
    bool IsShowing() const;
    const std::string& ShownTitleKey() const { return mShownTitle; }
    void ShowToast(std::string_view key);
    void OnClick_Close();

    const GameServicesLook& Look() const { return mLook; }

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    struct Pending {
        float secondsLeft;
        std::uint64_t frame;
        std::function<void()> deliver;
    };
    struct RowWidgets {
        engine::Ref<engine::Node> node;
        engine::Ref<engine::Sprite> icon;
        engine::Ref<engine::Label> title;
        engine::Ref<engine::Label> detail;
        engine::Ref<engine::Label> status;
    };

    void Build();
    RowWidgets& RowAt(std::size_t index);

    GameServicesLook mLook;
    std::vector<Pending> mPending;
    engine::Ref<engine::Node> mScreen;
    engine::Ref<engine::Node> mList;
    engine::Ref<engine::Label> mTitle;
    engine::Ref<engine::Node> mToast;
    engine::Ref<engine::Label> mToastText;
    std::vector<RowWidgets> mRows;
    std::string mShownTitle;
    float mToastLeft = 0.0f;
};

}  // namespace platform

#pragma once

#include "core/wiring.hpp"
#include "data/save_data.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/sequence.hpp"

#include <functional>

namespace engine {
class Node;
}

namespace bunstack {

// The lobby's menu panel: the best burger replay, the saved burgers, the food
// book, the leaderboards, the achievements and the settings. While it is
// open the back key closes it.
class UI_Menu : public engine::Component, public Wired {
public:
    // Hands a burger to the showcase; false while the showcase is not there
    // yet, so the replay asks again a moment later.
    using ShowcasePlay = std::function<bool(const ReplayBurger& burger)>;

    // Scene content: the badges of the Best burger, My burger, Food book and
    // Settings buttons, and how the showcase is reached (none: the best burger
    // is not replayed).
    engine::Ref<engine::Node> _newBestBurger;
    engine::Ref<engine::Node> _newMyBurger;
    engine::Ref<engine::Node> _newFoodBook;
    engine::Ref<engine::Node> _newSkip;
    ShowcasePlay _showcasePlay;

    static constexpr float SHOWCASE_POLL_SECONDS = 0.02f;

    void RefreshView();
    void CheckWiring() const override;

    void OnClick_Close();
    void OnClick_BestBurger();
    void OnClick_MyBurger();
    void OnClick_FoodBook();
    void OnClick_LeaderBoard();
    void OnClick_Achivment();
    void OnClick_Setting();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence Loading_BestBurger();
};

}  // namespace bunstack

#pragma once

#include "core/singleton.hpp"
#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/sequence.hpp"

namespace engine {
class Label;
class Node;
class Scene;
class Sprite;
}  // namespace engine

namespace bunstack {

class CharacterAnimationHelper;

// Settles a finished game: the score, a new best score and best burger, the
// coins the game earned, the character winning or losing, the reports to the
// game services, then the rating prompt or an interstitial. Its buttons go
// home, play again, open the roster or the store page, or trade a video for
// coins.
class Scene_GameOver : public engine::Component, public Singleton<Scene_GameOver>, public Wired {
public:
    static constexpr float RATE_POPUP_WAIT = 0.5f;
    static constexpr float BEST_GAP = 16.0f;

    // Scene content.
    engine::Ref<CharacterAnimationHelper> _character;
    engine::Ref<engine::Label> _best;
    engine::Ref<engine::Label> _bestScore;
    engine::Ref<engine::Node> _bestNew;
    engine::Ref<engine::Label> _score;
    // Each bar's first child holds the label of the coin total.
    engine::Ref<engine::Node> _getCoinBar;
    engine::Ref<engine::Node> _getCoinAdsBar;
    engine::Ref<engine::Node> _getCoinRateBar;
    engine::Ref<engine::Node> _newCharacter;
    engine::Ref<engine::Node> _newMenu;
    engine::Ref<engine::Node> _rateButton;
    engine::Ref<engine::Node> _adsButton;

    // The game over scene (SceneName::GameOver), laid out and wired.
    static void BuildScene(engine::Scene& scene);
    void CheckWiring() const override;

    void OnClick_Home();
    void OnClick_Play();
    void OnClick_Character();
    void OnClick_Rate();
    void OnClick_Ads();
    void SetActive(bool isActive);

    // The game's score as settled at the start.
    int Score() const { return mScore; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Settle();
    void PlaceBest();
    void ShowCoinTotal(int total);
    void RefreshBadges();
    engine::Sequence RatePopupSequence();
    engine::Sequence RatedMessageSequence();
    void RatePopupOpenOk();
    void Callback_Ads_Yes();
    void Callback_Ads_No();
    void AdsResultTrueCallback();

    int mScore = 0;
};

}  // namespace bunstack

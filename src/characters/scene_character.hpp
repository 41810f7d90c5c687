#pragma once

#include "core/singleton.hpp"
#include "core/wiring.hpp"
#include "data/save_data.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/sequence.hpp"

#include <cstddef>
#include <string>

namespace engine {
class Button;
class Label;
class Node;
class Scene;
class Sprite;
class TweenAlpha;
class TweenScale;
}  // namespace engine

namespace bunstack {

class CharacterAnimationHelper;

// The character roster: pages through the 16 characters, shows the one on
// display animated with its description, selects an owned one as the one
// that plays, and sells a random character through the portal show. The
// falling-burger backdrop runs behind it while it is shown.
class Scene_Character : public engine::Component, public Singleton<Scene_Character>, public Wired {
public:
    // Paging stops here; it never wraps round.
    static constexpr int CHARACTER_LAST = CHARACTER_MAX - 1;

    // The portal show, in seconds from its first step.
    static constexpr float PORTAL_SPARK_SECONDS = 3.0f;
    static constexpr float PORTAL_SLOW_SECONDS = 1.0f;
    static constexpr float PORTAL_FAST_SECONDS = 0.5f;
    static constexpr float WHITE_FLASH_SECONDS = 1.0f;
    static constexpr float RESULT_POP_SECONDS = 1.5f;
    // One turn of the portal, slow to fast as it opens.
    static constexpr float PORTAL_TURN_START = 1.0f;
    static constexpr float PORTAL_TURN_SLOW = 0.8f;
    static constexpr float PORTAL_TURN_FAST = 0.5f;

    // Scene content.
    engine::Ref<engine::Node> _portalButton;
    engine::Ref<engine::Node> _portalNewIcon;
    // Child 0 is the portal picture (position, scale and rotation tweens),
    // child 2 the effect of the first seconds.
    engine::Ref<engine::Node> _portalOpen;
    engine::Ref<engine::Node> _portalOpenEffect;
    engine::Ref<engine::Label> _coin;
    engine::Ref<CharacterAnimationHelper> _character;
    engine::Ref<engine::Sprite> _characterInfoBack;
    engine::Ref<engine::Label> _characterInfoLabel;
    engine::Ref<engine::Node> _characterInfoNewIcon;
    engine::Color _brownColor;
    engine::Color _greenColor;
    engine::Color _grayColor;
    // Child 0 holds its caption.
    engine::Ref<engine::Button> _select;
    engine::Ref<engine::TweenAlpha> _whiteFront;
    engine::Ref<engine::TweenScale> _characterObjects;
    // "3 / 16" under the character.
    engine::Ref<engine::Label> _page;

    // The character scene (SceneName::Character), laid out and wired.
    static void BuildScene(engine::Scene& scene);
    void CheckWiring() const override;

    // Every character is owned: the portal has nothing left to give.
    static bool isFullSummon();

    // Redraws the screen from the profile; the backdrop calls it after it
    // pays coins.
    void RefreshView();

    void OnClick_Home();
    void OnClick_Portal();
    void OnClick_Select();
    void OnClick_Left();
    void OnClick_Right();
    void Callback_OnClick_Portal();
    void Callback_NewHeroPopup();

    int NowViewCharacter() const { return mNowViewCharacter; }
    bool IsNowSummon() const { return mIsNowSummon; }
    int SummonHero() const { return mSummonHero; }
    bool AgainHero() const { return mAgainHero; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Sequence SummonShow();
    engine::Node& PortalChild(std::size_t index) const;
    void SetPortalTurn(float seconds);
    std::string CharacterText(int id) const;
    void OpenText(const std::string& text);

    bool mIsNowSummon = false;
    int mNowViewCharacter = 0;
    // The last draw was a character already owned; nothing uses it yet.
    bool mAgainHero = false;
    int mSummonHero = -1;
};

}  // namespace bunstack

#pragma once

#include "core/burger_info.hpp"
#include "core/callbacks.hpp"
#include "core/singleton.hpp"
#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/sequence.hpp"
#include "play/showcase_view.hpp"
#include "play/stack_column.hpp"
#include "ui_kit/palette.hpp"

#include <span>
#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
class Scene;
class Sprite;
class TweenAlpha;
}  // namespace engine

namespace bunstack {

class CharacterAnimationHelper;

// Plays a finished burger back: the character animates, the layers drop onto
// the plate from the bottom bun up, the view scrolls down under a tall
// burger, the burger pops and a label tells whether it is a record. In Play
// mode it then calls back and hides; in the other modes it leaves an end
// panel up. The controller sits on the scene's root, which stays active so
// the play scene can find it; `_view` is what is shown and hidden.
class Scene_MakeComplete : public engine::Component,
                           public Singleton<Scene_MakeComplete>,
                           public ShowcaseView,
                           public Wired {
public:
    static constexpr StackColumnSize COLUMN{.REAL_MAX_PIXEL_VIEW = 76,
                                            .MAX_PIXEL_VIEW = 69,
                                            .ONE_PIXEL_SIZE = 7.87f,
                                            .FOR_CENTER_PIVOT = 31.48f,
                                            .MOVE_PIXEL_VIEW = 15};
    static constexpr float DROP_HEIGHT = 200.0f;

    // The playback: the character shows, animates, then the layers drop one
    // every LAYER_SECONDS; a wait, the pop, the jingle, and the hold before
    // the end (PLAY_END_SECONDS more in Play mode while the view fades).
    static constexpr float CHARACTER_SHOW_SECONDS = 0.5f;
    static constexpr float CHARACTER_RUN_SECONDS = 1.5f;
    static constexpr float LAYER_SECONDS = 0.5f;
    static constexpr float BEFORE_POP_SECONDS = 1.0f;
    static constexpr float POP_TO_JINGLE_SECONDS = 0.2f;
    static constexpr float AFTER_JINGLE_SECONDS = 1.8f;
    static constexpr float PLAY_END_SECONDS = 1.0f;
    static constexpr float SKIP_POLL_SECONDS = 0.1f;
    static constexpr int SKIP_GUIDE_STAGE = 3;

    // Scene content.
    engine::Ref<engine::Node> _view;
    engine::Ref<CharacterAnimationHelper> _character;  // its node fades in with a TweenAlpha
    engine::Ref<engine::Label> _score;
    engine::Ref<engine::Label> _new;
    engine::Ref<engine::TweenAlpha> _end;
    engine::Ref<engine::Node> _myburgerEnd;
    engine::Ref<engine::Node> _replayEnd;
    engine::Ref<engine::Node> _burger;                // a TweenPosition scrolls it, a TweenScale pops it
    engine::Ref<engine::Node> _plate;                 // in _burger, under the bottom layer
    std::vector<engine::Ref<engine::Sprite>> _stack;  // each drops with a TweenPosition
    std::vector<engine::Ref<engine::Node>> _effect;   // each bursts with a TweenScale and a TweenAlpha
    std::string _stackAtlas = "stack";
    float _characterBelowPlate = 40.0f;
    engine::Color _recordColor = palette::kTomato;
    engine::Color _plainColor{0.0f, 0.0f, 0.0f, 1.0f};  // black

    // The showcase scene (SceneName::MakeComplete), laid out and wired.
    static void BuildScene(engine::Scene& scene);
    void CheckWiring() const override;

    void Play(int stage, int burgerLength, std::span<const BurgerInfo> burger, int character,
              Callback callback) override;

    const Burger& burger() const { return mBurger; }
    int burgerLength() const { return mBurgerLength; }

    void OnClick_Home();
    void OnClick_BgButton();
    void OnFinish_Stack_Effect(engine::Node& trans);
    void OnClick_Blocking() {}

    bool IsShown() const;
    bool skipPopupClosed() const { return mSkipPopupClosed; }
    int nowSumPixelCount() const { return mColumn.SumPixelCount(); }
    int nowMatchIndex() const { return mNowMatchIndex; }
    int nowBurgerViewIndex() const { return mNowBurgerViewIndex; }
    float nowStackY() const { return mColumn.StackY(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetShown(bool shown);
    void SetRecordLabel(int stage);
    void PrepareStack();
    // The next layer's picture in the next slot of the ring, hidden until it drops.
    void PrepareNext(float y);
    void StackUp();
    void MoveBurgerView();
    engine::Sprite* StackSlot(int slot) const;
    int StackRing() const { return static_cast<int>(_stack.size()); }
    engine::Sequence PlaySequence();
    void ShowCharacter();
    void RunCharacter(bool run);
    void CloseSkipGuide();
    void Callback_SkipGuide_Ok();
    void Callback_SkipGuide_Close();

    Callback mCallback;
    Burger mBurger;
    int mBurgerLength = 0;
    int mCharacter = 0;
    bool mSkipPopupClosed = false;
    bool mBlocking = false;  // OnClick_Blocking is on the back-key stack
    int mNowStackIndex = 0;
    int mMatchStackIndex = 0;
    int mNowBurgerViewIndex = 0;
    int mNowMatchIndex = 0;
    StackColumn mColumn{COLUMN};
    int mNowEffectIndex = 0;
};

}  // namespace bunstack

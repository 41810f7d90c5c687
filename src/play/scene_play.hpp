#pragma once

#include "core/burger_info.hpp"
#include "core/scene_name.hpp"
#include "core/singleton.hpp"
#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"

#include <memory>
#include <span>
#include <vector>

namespace engine {
class Label;
class Node;
class Scene;
class Sprite;
class TweenColor;
class TweenPosition;
}  // namespace engine

namespace bunstack {

class BurgerStack;
class PlayModel;
class UI_Pause;
class UI_Tile;

// The play scene: the time bar, the presses on the board, and the life of
// a game from the first burger to the hand-over to the game over screen.
// The order and board rules live in PlayModel; this controller times them
// and shows them.
//
// Two decisions of ours:
// - A match is applied at the end of the frame of the press. Presses that
//   arrive after it in the same frame are dropped, so one frame never moves
//   past a layer that was not pressed and never pays a burger twice.
// - Clearing all maxScore burgers is told apart from a time-out during the
//   last one: the clear hands GM.playScore = maxScore + 1 to the game over
//   screen (which scores playScore - 1, so 999), a time-out keeps it at
//   maxScore and goes to the continue offer like any other (998).
class Scene_Play : public engine::Component, public Singleton<Scene_Play>, public Wired {
public:
    static constexpr float CAUTION_FRACTION = 0.33f;
    static constexpr float CAUTION_SECONDS = 0.25f;
    static constexpr float MISS_FLASH_IN = 0.15f;
    static constexpr float MISS_FLASH_HOLD = 0.2f;  // from the flash's start to its way back
    static constexpr float MISS_FLASH_OUT = 0.4f;
    static constexpr float MISS_BAR_SPEED = 1.25f;
    static constexpr float BANNER_SECONDS = 1.5f;
    static constexpr float MISS_SHAKE_TIME = 0.15f;
    static constexpr float MISS_SHAKE_POWER = 5.0f;
    static constexpr float END_SHAKE_TIME = 0.25f;
    static constexpr float END_SHAKE_POWER = 10.0f;
    static constexpr float TUTO_HAND_DROP = 44.0f;
    static constexpr float TUTO_HAND_RISE = 22.0f;
    // The intro of a burger: a wait, then the burger number (or the custom
    // burger's banner) for INTRO_SHOW before presses count.
    static constexpr float INTRO_WAIT = 0.5f;
    static constexpr float INTRO_SHOW = 1.0f;
    // Time-out: a wait, the shake, then the continue offer.
    static constexpr float ENDING_WAIT = 0.25f;
    static constexpr float ENDING_AFTER_SHAKE = 0.5f;
    // The closing overlay before the next screen opens.
    static constexpr float CLOSING_WAIT = 1.0f;
    // The game-clear banner holds back its message this long.
    static constexpr float GAME_CLEAR_CHILD_WAIT = 2.0f;
    // After a paid continue, how often the wait looks for the resume press.
    static constexpr float CONTINUE_POLL = 0.1f;

    // Scene content, wired by BuildScene.
    std::vector<engine::Ref<UI_Tile>> _tiles;
    engine::Ref<UI_Tile> _matchTile;
    engine::Ref<engine::Node> _tileEffect;
    engine::Ref<engine::Sprite> _timer;  // filled; carries its caution colour tween
    engine::Ref<engine::TweenPosition> _ok;
    engine::Ref<engine::TweenPosition> _getCoin;  // first child holds the coin label
    engine::Ref<engine::Node> _timeout;
    engine::Color _matchColor;
    engine::Color _matchFailColor;
    engine::Ref<BurgerStack> _completeStack;
    engine::Ref<BurgerStack> _nowStack;
    engine::Color _barMissColor;
    engine::Color _barCautionColor;
    engine::Ref<engine::Node> _touchEffect;
    engine::Ref<engine::TweenColor> _bar;
    engine::Ref<engine::Sprite> _missBar;
    engine::Ref<engine::Node> _missEffect;
    engine::Ref<engine::TweenPosition> _tutoHand;
    engine::Ref<engine::Label> _startStackScore;
    engine::Ref<engine::Node> _gameClear;
    engine::Ref<engine::Node> _startMyBurger;
    engine::Ref<engine::Node> _999;
    engine::Ref<engine::Node> _uiContinue;
    engine::Ref<UI_Pause> _uiPause;
    engine::Ref<engine::Node> _cooking;
    // The word before the burger number and the number, beside the pause button.
    engine::Ref<engine::Label> _stage;
    engine::Ref<engine::Label> _stageCount;
    engine::Ref<engine::Node> _uiRestart;

    int failedTileIndex = -1;

    // Builds the play scene's layout and wires this controller.
    static void BuildScene(engine::Scene& scene);
    void CheckWiring() const override;

    Scene_Play();
    ~Scene_Play() override;
    Scene_Play(const Scene_Play&) = delete;
    Scene_Play& operator=(const Scene_Play&) = delete;

    // The score lives in GM: the ordinal of the burger being built.
    int playScore() const;
    void SetPlayScore(int score);
    bool isNowPlaying() const { return mIsNowPlaying; }
    void SetIsNowPlaying(bool playing) { mIsNowPlaying = playing; }
    float mMaxTime() const;
    float NowTime() const { return mNowTime; }
    // Fraction of the bar left, 0 when the time is out.
    float TimeFraction() const;

    std::span<const BurgerInfo> burger() const;
    int burgerLength() const;
    int nowMatchIndex() const;
    PlayModel* Model() { return mModel.get(); }

    void Initialize_Tiles();
    void Create_Play_Burger();
    void Play_Start();
    void OnClick_Tile(UI_Tile& tile);
    void Play_Next();
    void SetTutoHand();
    void Play_MakeThisScore_Complete();
    void Scene_MakeComplete_Callback();
    void Play_GameOver();
    void OnGameClear();
    void Continue_Callback(bool isContinue);
    void OnClick_Restart();
    // The pause button and the back key. The pause panel opens from here.
    void OnClick_Pause();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;

private:
    engine::Sequence Play_Start_Sequence();
    engine::Sequence Play_TileMatch();
    engine::Sequence SetHpBarMinus(float minus);
    engine::Sequence PlayMissEffect();
    engine::Sequence Play_GameOver_Sequence();
    engine::Sequence MakeMyBurger_GameOver_Sequence();
    engine::Sequence GameClearResult();
    engine::Sequence Continue_Sequence();

    void SyncTiles(bool force = false);
    // Off takes the caution look away; a running miss flash keeps the bar.
    void SetCaution(bool on);
    bool IsCautionRunning() const;
    void SetTimerFill(float fill);
    // The game over screen when the game has one, else the lobby.
    void LoadGameOverMenu();
    void LoadMenuOrLobby(SceneName name);
    void OfferContinue();

    std::unique_ptr<PlayModel> mModel;
    float mNowTime = 0.0f;
    bool mIsNowPlaying = false;
    bool mIsUsingContinue = false;
    bool mClicked_Restart = false;
    bool mMatchPending = false;
    bool mIsGameCleared = false;
    bool mCautionOn = false;
    int mMissFlashes = 0;  // PlayMissEffect sequences running; they may overlap
    float mFrameSeconds = 0.0f;
};

}  // namespace bunstack

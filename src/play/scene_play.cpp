#include "play/scene_play.hpp"

#include "core/callbacks.hpp"
#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "engine/node.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "engine/services.hpp"
#include "engine/tween/tween_color.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "flow/backkey_manager.hpp"
#include "flow/boot_guard.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "play/board_layout.hpp"
#include "play/burger_stack.hpp"
#include "play/common_camera.hpp"
#include "play/continue_view.hpp"
#include "play/effect_view.hpp"
#include "play/play_model.hpp"
#include "play/showcase_view.hpp"
#include "play/ui_pause.hpp"
#include "play/ui_tile.hpp"
#include "sound/sound_manager.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace bunstack {

namespace {

constexpr engine::Color kWhite{};
constexpr float kStageGap = 4.0f;
constexpr float kContinuePoll = 0.1f;
constexpr float kIntroWait = 0.5f;
constexpr float kIntroShow = 1.0f;
constexpr float kClosingWait = 1.0f;
constexpr float kGameClearChildWait = 2.0f;
constexpr float kEndingWait = 0.25f;
constexpr float kEndingAfterShake = 0.5f;

GM& Game() {
    GM* gm = GM::instance();
    if (!gm) throw std::logic_error("play scene runs without the game state GM");
    return *gm;
}

const HardData& Tables() {
    const HardData* tables = HardData::instance();
    if (!tables) throw std::logic_error("play scene runs without the design tables HardData");
    return *tables;
}

void PlaySound(EFFECT_ID id) {
    if (SoundManager* sound = SoundManager::instance()) sound->Play(id);
}

engine::Sprite* PictureOf(engine::TweenColor* tween) {
    return tween ? tween->GetNode().GetComponent<engine::Sprite>() : nullptr;
}

}  // namespace

Scene_Play::Scene_Play() = default;
Scene_Play::~Scene_Play() = default;

// Lifecycle ------------------------------------------------------------------

void Scene_Play::Awake() {
    BootGuard::Check(*this);
    RegisterOrDestroy(*this);
}

void Scene_Play::OnEnable() {
    if (SceneManager* flow = SceneManager::instance()) flow->LoadScene(SceneName::MakeComplete);
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RegisterBackkeyCallback(Callback::Of<&Scene_Play::OnClick_Pause>(this));
}

void Scene_Play::OnDisable() {
    if (SceneManager* flow = SceneManager::instance()) flow->UnloadScene(SceneName::MakeComplete);
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RemoveBackkeyCallback(Callback::Of<&Scene_Play::OnClick_Pause>(this));
}

void Scene_Play::Start() {
    if (!GM::instance() || !HardData::instance()) return;  // the boot guard is taking over
    SetPlayScore(0);
    mIsGameCleared = false;
    mModel = std::make_unique<PlayModel>(GetWorld().GetServices().GetRandom(),
                                         static_cast<int>(_tiles.size()), Game().foodIndexLength);
    Initialize_Tiles();
    Create_Play_Burger();
}

// Properties -----------------------------------------------------------------

int Scene_Play::playScore() const {
    return Game().playScore;
}

void Scene_Play::SetPlayScore(int score) {
    Game().playScore = score;
}

float Scene_Play::mMaxTime() const {
    return Tables().GetMaxTime(playScore());
}

float Scene_Play::TimeFraction() const {
    const float max = mMaxTime();
    const float f = max > 0.0f ? mNowTime / max : 0.0f;
    return f <= 0.0f ? 0.0f : std::min(f, 1.0f);
}

std::span<const BurgerInfo> Scene_Play::burger() const {
    return mModel ? mModel->burger() : std::span<const BurgerInfo>{};
}

int Scene_Play::burgerLength() const {
    return mModel ? mModel->burgerLength() : 0;
}

int Scene_Play::nowMatchIndex() const {
    return mModel ? mModel->nowMatchIndex() : 0;
}

// Board ------------------------------------------------------------------------

void Scene_Play::Initialize_Tiles() {
    std::vector<engine::Vec3> positions;
    for (const engine::Ref<UI_Tile>& tile : _tiles)
        positions.push_back(tile ? tile->GetNode().position : engine::Vec3{});
    LayoutBoardTiles(positions);
    for (std::size_t k = 0; k < _tiles.size(); ++k) {
        if (UI_Tile* tile = _tiles[k].Get()) {
            tile->GetNode().position = positions[k];
            tile->index = static_cast<int>(k);
        }
    }
}

void Scene_Play::SyncTiles(bool force) {
    if (!mModel) return;
    const auto tiles = mModel->tiles();
    for (std::size_t k = 0; k < _tiles.size() && k < tiles.size(); ++k) {
        if (UI_Tile* view = _tiles[k].Get()) {
            if (force)
                view->ApplyAgain(tiles[k], _matchColor, _matchFailColor);
            else
                view->Apply(tiles[k], _matchColor, _matchFailColor);
        }
    }
    if (UI_Tile* match = _matchTile.Get()) {
        if (force)
            match->ApplyAgain(mModel->matchTile(), _matchColor, _matchFailColor);
        else
            match->Apply(mModel->matchTile(), _matchColor, _matchFailColor);
    }
}

// One burger -------------------------------------------------------------------

void Scene_Play::Create_Play_Burger() {
    GM& gm = Game();
    int score = gm.playScore;
    const PlayModel::OrderOutcome outcome =
        mModel->Create_Play_Burger(gm.mode, score, gm.burger, gm.burgerLength);
    SetPlayScore(score);
    if (outcome == PlayModel::OrderOutcome::MaxScoreReached) {
        Play_MakeThisScore_Complete();
        return;
    }
    Play_Start();
}

void Scene_Play::Play_Start() {
    if (BurgerStack* complete = _completeStack.Get()) complete->Initialize(true, burger());
    if (BurgerStack* now = _nowStack.Get()) now->Initialize(false, burger());
    mModel->Set_PlayTiles();
    SyncTiles(true);
    mMatchPending = false;
    mNowTime = mMaxTime();
    SetTimerFill(1.0f);
    if (engine::TweenPosition* hand = _tutoHand.Get()) hand->GetNode().SetActive(false);
    StartSequence("Play_Start_Sequence", Play_Start_Sequence());
}

engine::Sequence Scene_Play::Play_Start_Sequence() {
    co_await engine::EndOfFrame();
    co_await engine::Seconds(kIntroWait);
    const PlayMode mode = Game().mode;
    if (mode == PlayMode::Play) {
        engine::Label* stage = _stage.Get();
        engine::Label* count = _stageCount.Get();
        if (stage && count) {
            count->SetText(std::to_string(playScore()));
            stage->SizeToText();
            count->SizeToText();
            const float x = (-stage->width - count->width) * 0.5f;
            stage->GetNode().position.x = x;
            count->GetNode().position.x = x + stage->width + kStageGap;
            stage->GetNode().SetActive(true);
            count->GetNode().SetActive(true);
        }
        if (engine::Node* cooking = _cooking.Get()) cooking->SetActive(false);
        if (engine::Label* big = _startStackScore.Get()) {
            big->SetText(std::to_string(playScore()));
            EffectView::Replay(big->GetNode());
            co_await engine::Seconds(kIntroShow);
            big->GetNode().SetActive(false);
        }
    } else if (mode == PlayMode::MakeMyBurger) {
        if (engine::Label* stage = _stage.Get()) stage->GetNode().SetActive(false);
        if (engine::Label* count = _stageCount.Get()) count->GetNode().SetActive(false);
        if (engine::Node* cooking = _cooking.Get()) cooking->SetActive(true);
        if (engine::Node* banner = _startMyBurger.Get()) {
            EffectView::Replay(*banner);
            co_await engine::Seconds(kIntroShow);
            banner->SetActive(false);
        }
    }
    SetTutoHand();
    mIsNowPlaying = true;
}

// Time bar ---------------------------------------------------------------------

void Scene_Play::SetTimerFill(float fill) {
    if (engine::Sprite* timer = _timer.Get()) timer->fillAmount = fill;
}

bool Scene_Play::IsCautionRunning() const {
    const engine::Sprite* timer = _timer.Get();
    const auto* timerTween = timer ? timer->GetNode().GetComponent<engine::TweenColor>() : nullptr;
    const engine::TweenColor* bar = _bar.Get();
    return (timerTween && timerTween->IsPlaying()) && (bar && bar->IsPlaying());
}

void Scene_Play::SetCaution(bool on) {
    engine::Sprite* timer = _timer.Get();
    auto* timerTween = timer ? timer->GetNode().GetComponent<engine::TweenColor>() : nullptr;
    engine::TweenColor* bar = _bar.Get();
    mCautionOn = on;
    if (on) {
        if (timerTween) timerTween->PlayForward();
        if (bar) {
            bar->duration = CAUTION_SECONDS;
            bar->from = kWhite;
            bar->to = _barCautionColor;
            bar->style = engine::Tweener::Style::PingPong;
            bar->Restart();
        }
        return;
    }
    if (timerTween) {
        timerTween->SetEnabled(false);
        timer->color = timerTween->from;
    }
    if (bar) bar->SetEnabled(false);
    if (engine::Sprite* picture = PictureOf(bar)) picture->color = kWhite;
}

void Scene_Play::Update(float dt) {
    mFrameSeconds = dt;
    if (!mIsNowPlaying) return;
    mNowTime -= dt;
    const float f = TimeFraction();
    SetTimerFill(f);
    if (f <= 0.0f) {
        mIsNowPlaying = false;
        if (engine::Node* timeout = _timeout.Get()) EffectView::Replay(*timeout);
        PlaySound(EFFECT_ID::BOOM);
        Play_GameOver();
        return;
    }
    if (f <= CAUTION_FRACTION) {
        if (!IsCautionRunning()) SetCaution(true);
    } else if (mCautionOn) {
        // Only the caution look is switched off here: a miss flash on the
        // bar runs out on its own.
        SetCaution(false);
    }
}

// Presses ----------------------------------------------------------------------

void Scene_Play::OnClick_Tile(UI_Tile& tile) {
    // A match waiting for the end of its frame takes the frame's other presses.
    if (!mIsNowPlaying || mMatchPending || !mModel) return;
    if (mModel->IsMatchTile(tile.index)) {
        mMatchPending = true;
        PlaySound(EFFECT_ID::MATCH_TILE);
        if (engine::TweenPosition* hand = _tutoHand.Get()) hand->GetNode().SetActive(false);
        if (engine::Node* touch = _touchEffect.Get()) {
            touch->SetWorldPosition(tile.GetNode().WorldPosition());
            EffectView::Replay(*touch);
        }
        StartSequence(Play_TileMatch());
        return;
    }
    StopSequence("SetHpBarMinus");
    StartSequence("SetHpBarMinus", SetHpBarMinus(Tables().GetMissMinusTime(playScore())));
    if (CommonCamera* camera = CommonCamera::instance()) camera->Shake(MISS_SHAKE_TIME, MISS_SHAKE_POWER);
    StartSequence(PlayMissEffect());
    PlaySound(EFFECT_ID::BOOM);
    mModel->tiles()[static_cast<std::size_t>(tile.index)].SetState(TileState::Failed);
    SyncTiles();
    failedTileIndex = tile.index;
}

engine::Sequence Scene_Play::Play_TileMatch() {
    co_await engine::EndOfFrame();
    mMatchPending = false;
    // Time ran out in the frame of the press: the press came too late.
    if (!mIsNowPlaying) co_return;
    const int cur = mModel->nowMatchIndex();
    const BurgerInfo layer = mModel->burger()[static_cast<std::size_t>(cur)];
    // The layer's first unlock and, on the last layer, the burger's pay: one write.
    std::optional<engine::PrefsBatch> write(std::in_place, GetWorld().GetServices().GetPrefs());
    if (UserData* user = UserData::instance()) user->Unlock_FoodBook(layer.type, layer.index);
    mNowTime = std::min(mNowTime + Tables().GetMatchPlusTime(playScore()), mMaxTime());
    mModel->tiles()[static_cast<std::size_t>(mModel->matchTileIndex())].SetState(TileState::Used);
    mModel->matchTile().SetState(TileState::Used);
    SyncTiles();
    if (BurgerStack* now = _nowStack.Get()) now->StackUp(burger(), cur);
    if (BurgerStack* complete = _completeStack.Get()) complete->StackUp(burger(), cur);
    if (cur < mModel->burgerLength() - 1) {
        Play_Next();
        co_return;
    }

    PlaySound(EFFECT_ID::OK);
    mIsNowPlaying = false;
    SetCaution(false);
    engine::TweenPosition* banner = _ok.Get();
    if (Game().mode == PlayMode::Play) {
        const int coins = Tables().GetCoin_Stage(playScore());
        if (UserData* user = UserData::instance()) user->AddCoin(coins);
        banner = _getCoin.Get();
        if (banner && !banner->GetNode().Children().empty()) {
            if (auto* label = banner->GetNode().Children().front()->GetComponent<engine::Label>())
                label->SetText("coin [FFE13F]" + std::to_string(coins));
        }
    }
    write.reset();
    if (banner) EffectView::Replay(banner->GetNode());
    co_await engine::Seconds(BANNER_SECONDS);
    if (banner) banner->GetNode().SetActive(false);
    Play_MakeThisScore_Complete();
}

void Scene_Play::Play_Next() {
    mModel->AdvanceOrder();
    if (BurgerStack* complete = _completeStack.Get()) complete->MoveBurgerView(burger());
    if (BurgerStack* now = _nowStack.Get()) now->MoveBurgerView(burger());
    if (const std::optional<int> refreshed = mModel->Set_TaleTile()) {
        engine::Node* effect = _tileEffect.Get();
        UI_Tile* tile = _tiles[static_cast<std::size_t>(*refreshed)].Get();
        if (effect && tile) {
            effect->position = tile->GetNode().position;
            EffectView::Replay(*effect);
        }
    }
    mModel->ReadyFailedTiles();
    SyncTiles();
    SetTutoHand();
}

engine::Sequence Scene_Play::SetHpBarMinus(float minus) {
    engine::Sprite* missBar = _missBar.Get();
    const float start = TimeFraction();
    if (missBar) {
        missBar->fillAmount = start;
        missBar->GetNode().SetActive(true);
    }
    mNowTime -= minus;
    float progress = 0.0f;
    while (progress <= 1.0f) {
        progress += mFrameSeconds * MISS_BAR_SPEED;
        const float now = _timer ? _timer->fillAmount : 0.0f;
        if (missBar) missBar->fillAmount = start + (now - start) * std::clamp(progress, 0.0f, 1.0f);
        co_await engine::EndOfFrame();
    }
    if (missBar) missBar->GetNode().SetActive(false);
    co_await engine::NextFrame();
}

engine::Sequence Scene_Play::PlayMissEffect() {
    engine::Node* effect = _missEffect.Get();
    engine::TweenColor* bar = _bar.Get();
    if (effect) {
        EffectView::SetDuration(*effect, MISS_FLASH_IN);
        EffectView::Replay(*effect);
    }
    if (bar) {
        bar->style = engine::Tweener::Style::Once;
        bar->from = kWhite;
        bar->to = _barMissColor;
        bar->duration = MISS_FLASH_IN;
        bar->Restart();
    }
    co_await engine::Seconds(0.2f);
    if (effect) {
        EffectView::SetDuration(*effect, MISS_FLASH_OUT);
        EffectView::Reverse(*effect);
    }
    if (bar) {
        bar->duration = MISS_FLASH_OUT;
        bar->PlayReverse();
    }
    co_await engine::Seconds(MISS_FLASH_OUT);
    if (effect) effect->SetActive(false);
    if (bar) bar->SetEnabled(false);
    if (engine::Sprite* picture = PictureOf(bar)) picture->color = kWhite;
}

void Scene_Play::SetTutoHand() {
    if (playScore() > 1 || !mModel) return;
    engine::TweenPosition* hand = _tutoHand.Get();
    if (!hand) return;
    for (const engine::Ref<UI_Tile>& ref : _tiles) {
        UI_Tile* tile = ref.Get();
        if (!tile) continue;
        if (!mModel->IsMatchTile(tile->index) || !(tile->PictureColor() == kWhite)) continue;
        const engine::Vec3 at = tile->GetNode().position;
        hand->from = {at.x, at.y - TUTO_HAND_DROP, 0.0f};
        hand->to = {at.x, at.y - TUTO_HAND_RISE, 0.0f};
        hand->GetNode().SetActive(true);
        hand->Restart();
        return;
    }
}

// After a burger ---------------------------------------------------------------

void Scene_Play::Play_MakeThisScore_Complete() {
    GM& gm = Game();
    const auto order = burger();
    gm.burger.assign(order.begin(), order.end());
    gm.burgerLength = burgerLength();
    const UserData* user = UserData::instance();
    if (gm.mode == PlayMode::Play && user && user->isMakeCompleteSkip()) {
        Scene_MakeComplete_Callback();
        return;
    }
    if (ShowcaseView* showcase = GetWorld().FindFirst<ShowcaseView>()) {
        showcase->Play(playScore(), burgerLength(), order, user ? user->nowCharacter() : 0,
                       Callback::Of<&Scene_Play::Scene_MakeComplete_Callback>(this));
        return;
    }
    // No showcase in this build: a game goes straight on, a custom burger
    // (played once) goes back to where it came from.
    if (gm.mode == PlayMode::Play)
        Scene_MakeComplete_Callback();
    else
        LoadMenuOrLobby(SceneName::MakeMyBurger);
}

void Scene_Play::Scene_MakeComplete_Callback() {
    if (playScore() < HardData::maxScore) {
        Create_Play_Burger();
        return;
    }
    mIsGameCleared = true;
    Play_GameOver();
}

// Endings ----------------------------------------------------------------------

void Scene_Play::Play_GameOver() {
    mIsNowPlaying = false;
    SetCaution(false);
    const PlayMode mode = Game().mode;
    if (mode == PlayMode::Play)
        StartSequence(Play_GameOver_Sequence());
    else if (mode == PlayMode::MakeMyBurger)
        StartSequence(MakeMyBurger_GameOver_Sequence());
}

engine::Sequence Scene_Play::Play_GameOver_Sequence() {
    co_await engine::EndOfFrame();
    if (mIsGameCleared) {
        if (engine::Node* clear = _gameClear.Get()) {
            engine::Node* first = clear->Children().empty() ? nullptr : clear->Children().front().get();
            EffectView::Replay(*clear);
            if (first) first->SetActive(false);
            co_await engine::Seconds(kGameClearChildWait);
            if (first) first->SetActive(true);
        }
        co_return;
    }
    co_await engine::Seconds(kEndingWait);
    if (CommonCamera* camera = CommonCamera::instance()) camera->Shake(END_SHAKE_TIME, END_SHAKE_POWER);
    co_await engine::Seconds(kEndingAfterShake);
    OfferContinue();
}

engine::Sequence Scene_Play::MakeMyBurger_GameOver_Sequence() {
    co_await engine::EndOfFrame();
    co_await engine::Seconds(kEndingWait);
    if (CommonCamera* camera = CommonCamera::instance()) camera->Shake(END_SHAKE_TIME, END_SHAKE_POWER);
    co_await engine::Seconds(kEndingAfterShake);
    OfferContinue();
}

void Scene_Play::OfferContinue() {
    engine::Node* holder = _uiContinue.Get();
    if (holder) {
        for (const std::unique_ptr<engine::Component>& component : holder->Components()) {
            if (auto* panel = dynamic_cast<ContinueView*>(component.get())) {
                panel->Continue(ContinueCallback::Of<&Scene_Play::Continue_Callback>(this));
                return;
            }
        }
    }
    // No continue panel in this build: the continue is declined.
    Continue_Callback(false);
}

void Scene_Play::OnGameClear() {
    StartSequence("GameClearResult", GameClearResult());
}

engine::Sequence Scene_Play::GameClearResult() {
    if (engine::Node* closing = _999.Get()) closing->SetActive(true);
    co_await engine::Seconds(kClosingWait);
    // Every burger of the game is done: the game over screen scores
    // playScore - 1, and this game has finished all maxScore of them.
    SetPlayScore(HardData::maxScore + 1);
    LoadGameOverMenu();
}

void Scene_Play::Continue_Callback(bool isContinue) {
    if (isContinue) mIsUsingContinue = true;
    StartSequence("Continue_Sequence", Continue_Sequence());
}

engine::Sequence Scene_Play::Continue_Sequence() {
    co_await engine::EndOfFrame();
    if (!mIsUsingContinue) {
        if (engine::Node* closing = _999.Get()) closing->SetActive(true);
        co_await engine::Seconds(kClosingWait);
        const PlayMode mode = Game().mode;
        if (mode == PlayMode::Play) {
            LoadGameOverMenu();
        } else if (mode == PlayMode::MakeMyBurger) {
            Game().isFailedMakeMyBurger = true;
            LoadMenuOrLobby(SceneName::MakeMyBurger);
        }
        co_return;
    }
    mIsUsingContinue = false;
    if (engine::Node* timeout = _timeout.Get()) timeout->SetActive(false);
    mNowTime = mMaxTime();
    SetTimerFill(1.0f);
    if (engine::Node* restart = _uiRestart.Get()) restart->SetActive(true);
    co_await engine::Until{[this] { return mClicked_Restart; }, kContinuePoll};
    mClicked_Restart = false;
    if (failedTileIndex >= 0) {
        // Only a tile that is still failed takes presses again; one used
        // since keeps its look.
        mModel->ReadyFailedTiles();
        SyncTiles();
        failedTileIndex = -1;
    }
    mIsNowPlaying = true;
}

void Scene_Play::OnClick_Restart() {
    PlaySound(EFFECT_ID::BUTTON_CLICK);
    if (engine::Node* restart = _uiRestart.Get()) restart->SetActive(false);
    mClicked_Restart = true;
}

void Scene_Play::OnClick_Pause() {
    if (!mIsNowPlaying) return;
    PlaySound(EFFECT_ID::BUTTON_CLICK);
    if (UI_Pause* pause = _uiPause.Get()) pause->Show();
}

void Scene_Play::LoadGameOverMenu() {
    LoadMenuOrLobby(SceneName::GameOver);
}

void Scene_Play::LoadMenuOrLobby(SceneName name) {
    SceneManager* flow = SceneManager::instance();
    if (!flow) return;
    // A screen the game does not have would leave the player on a dead
    // board: go home instead.
    flow->LoadMenu(flow->SceneOf(name).empty() ? SceneName::Main : name);
}

}  // namespace bunstack

/*
 * Runs the play scene around a PlayModel, which decides what the tiles show and whether a press
 * matches, while the code here owns the clock, the views and the waits. A burger goes from
 * Create_Play_Burger through Play_Start and an intro to mIsNowPlaying, the flag that lets time run
 * and presses count. A match leads to the next layer or, after the last one, to the showcase and
 * the next order; a miss costs time. Time running out leads through an ending to a continue offer.
 * Tile changes made in the model need a SyncTiles after them to be seen.
 */
#include "play/scene_play.hpp"

#include "core/callbacks.hpp"
#include "core/text_keys.hpp"
#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "engine/localization.hpp"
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
#include "sound/play_effect.hpp"
#include "ui_kit/palette.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace bunstack {

namespace {

// A space of the line's font between the burger word and its number: a
// full-width last character (Korean, Japanese) fills its cell to the edge.
constexpr float kStageGap = 16.0f;

// Counts a running miss flash for as long as its sequence lives.
class MissFlashCount {
public:
    explicit MissFlashCount(int& running) : mRunning(running) { ++mRunning; }
    // A copy would lower the count on destruction without ever having raised it.
    MissFlashCount(const MissFlashCount&) = delete;
    MissFlashCount& operator=(const MissFlashCount&) = delete;
    ~MissFlashCount() { --mRunning; }

private:
    int& mRunning;
};

GM& Game() {
    return GM::Required();
}

const HardData& Tables() {
    return HardData::Required();
}

engine::Sprite* PictureOf(const engine::TweenColor& tween) {
    return tween.GetNode().GetComponent<engine::Sprite>();
}

engine::TweenColor* CautionTweenOf(const engine::Sprite& timer) {
    return timer.GetNode().GetComponent<engine::TweenColor>();
}

// The label in a sign's first child (the coin banner, the time won).
engine::Label* LabelOf(const engine::TweenPosition& banner) {
    const auto& children = banner.GetNode().Children();
    return children.empty() ? nullptr : children.front()->GetComponent<engine::Label>();
}

ContinueView* ContinueOf(const engine::Node& holder) {
    return holder.GetComponent<ContinueView>();
}

}  // namespace

Scene_Play::Scene_Play() = default;
Scene_Play::~Scene_Play() = default;

// Lifecycle ------------------------------------------------------------------

void Scene_Play::Awake() {
    BootGuard::Check(*this);
    RequireWiring(*this);
    RegisterOrDestroy(*this);
}

// Component lookups are checked along with the references because later code, such as SetCaution
// and ShowTimeGain, dereferences their results untested. Each lookup stands behind a null test, so
// an unset reference is not dereferenced here.
void Scene_Play::CheckWiring() const {
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_tiles))
        .Need(BUNSTACK_WIRED(_matchTile))
        .Need(BUNSTACK_WIRED(_tileEffect))
        .Need(BUNSTACK_WIRED(_timer))
        .Need("_timer's colour tween", _timer && CautionTweenOf(*_timer))
        .Need(BUNSTACK_WIRED(_ok))
        .Need(BUNSTACK_WIRED(_getCoin))
        .Need("_getCoin's label", _getCoin && LabelOf(*_getCoin))
        .Need(BUNSTACK_WIRED(_timeout))
        .Need(BUNSTACK_WIRED(_completeStack))
        .Need(BUNSTACK_WIRED(_nowStack))
        .Need(BUNSTACK_WIRED(_touchEffect))
        .Need(BUNSTACK_WIRED(_bar))
        .Need("_bar's picture", _bar && PictureOf(*_bar))
        .Need(BUNSTACK_WIRED(_missBar))
        .Need(BUNSTACK_WIRED(_missEffect))
        .Need(BUNSTACK_WIRED(_tutoHand))
        .Need(BUNSTACK_WIRED(_startStackScore))
        .Need(BUNSTACK_WIRED(_gameClear))
        .Need(BUNSTACK_WIRED(_startMyBurger))
        .Need(BUNSTACK_WIRED(_999))
        .Need(BUNSTACK_WIRED(_uiContinue))
        .Need("_uiContinue's continue panel", _uiContinue && ContinueOf(*_uiContinue))
        .Need(BUNSTACK_WIRED(_uiPause))
        .Need(BUNSTACK_WIRED(_cooking))
        .Need(BUNSTACK_WIRED(_stage))
        .Need(BUNSTACK_WIRED(_stageCount))
        .Need(BUNSTACK_WIRED(_uiRestart))
        .Need(BUNSTACK_WIRED(_timeGain))
        .Need("_timeGain's label", _timeGain && LabelOf(*_timeGain))
        .Done();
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

// The score goes to 0 first because Play mode raises it by 1 before building, which makes the
// first burger number 1. The model needs one tile per view, and its constructor throws for fewer
// than 8.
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

// The filled share of the bar, kept within 0..1: 2.5 s left of 10 gives 0.25. A maximum of 0 or
// less counts as empty, which Update takes as time run out.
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
    // The layout works on all positions at once, so they are gathered first. The index set below
    // is the tile's place in _tiles and also its index in the model, which ties a press to its
    // model tile.
    std::vector<engine::Vec3> positions;
    for (const engine::Ref<UI_Tile>& tile : _tiles) positions.push_back(tile->GetNode().position);
    LayoutBoardTiles(positions);
    for (std::size_t k = 0; k < _tiles.size(); ++k) {
        _tiles[k]->GetNode().position = positions[k];
        _tiles[k]->index = static_cast<int>(k);
    }
}

void Scene_Play::SyncTiles(bool force) {
    if (!mModel) return;
    const auto tiles = mModel->tiles();
    const auto show = [&](UI_Tile& view, const Tile& tile) {
        if (force)
            view.ApplyAgain(tile, _matchColor, _matchFailColor);
        else
            view.Apply(tile, _matchColor, _matchFailColor);
    };
    for (std::size_t k = 0; k < _tiles.size() && k < tiles.size(); ++k) show(*_tiles[k], tiles[k]);
    show(*_matchTile, mModel->matchTile());
}

// One burger -------------------------------------------------------------------

void Scene_Play::Create_Play_Burger() {
    GM& gm = Game();
    // A local copy, since the model changes the score by reference: Play mode adds 1, a custom
    // burger sets it to its length. It is stored before Play_Start, which derives the full time
    // from it.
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

// The model must already hold the new order, which the stacks read and Set_PlayTiles lays out
// before the forced sync. mIsNowPlaying is not set here, so the clock stands still and presses are
// ignored until the intro ends.
void Scene_Play::Play_Start() {
    _completeStack->Initialize(true, burger());
    _nowStack->Initialize(false, burger());
    mModel->Set_PlayTiles();
    SyncTiles(true);
    mMatchPending = false;
    mNowTime = mMaxTime();
    SetTimerFill(1.0f);
    _tutoHand->GetNode().SetActive(false);
    StartSequence("Play_Start_Sequence", Play_Start_Sequence());
}

engine::Sequence Scene_Play::Play_Start_Sequence() {
    co_await engine::EndOfFrame();
    co_await engine::Seconds(INTRO_WAIT);
    const PlayMode mode = Game().mode;
    if (mode == PlayMode::Play) {
        engine::Label& stage = *_stage;
        engine::Label& count = *_stageCount;
        count.SetText(std::to_string(playScore()));
        stage.SizeToText();
        count.SizeToText();
        // Centres word and number as one line about x = 0. Widths of 200 and 60 make a line of
        // 276: the word starts at -138 and the number at -138 + 200 + 16 = 78. The widths must be
        // read after SizeToText.
        const float x = -(stage.width + kStageGap + count.width) * 0.5f;
        stage.GetNode().position.x = x;
        count.GetNode().position.x = x + stage.width + kStageGap;
        stage.GetNode().SetActive(true);
        count.GetNode().SetActive(true);
        _cooking->SetActive(false);
        _startStackScore->SetText(std::to_string(playScore()));
        EffectView::Replay(_startStackScore->GetNode());
        co_await engine::Seconds(INTRO_SHOW);
        _startStackScore->GetNode().SetActive(false);
    } else if (mode == PlayMode::MakeMyBurger) {
        _stage->GetNode().SetActive(false);
        _stageCount->GetNode().SetActive(false);
        _cooking->SetActive(true);
        EffectView::Replay(*_startMyBurger);
        co_await engine::Seconds(INTRO_SHOW);
        _startMyBurger->SetActive(false);
    }
    SetTutoHand();
    mIsNowPlaying = true;
}

// Time bar ---------------------------------------------------------------------

void Scene_Play::SetTimerFill(float fill) {
    _timer->fillAmount = fill;
}

// Both tweens have to be running. A miss flash borrows the bar's tween and disables it at its end;
// this then turns false and Update starts the caution again if time is still low.
bool Scene_Play::IsCautionRunning() const {
    return CautionTweenOf(*_timer)->IsPlaying() && _bar->IsPlaying();
}

// Turning the caution off also resets the colours by hand, since a tween stopped midway would
// leave its picture at the colour it had reached.
void Scene_Play::SetCaution(bool on) {
    engine::TweenColor& timerTween = *CautionTweenOf(*_timer);
    engine::TweenColor& bar = *_bar;
    mCautionOn = on;
    if (on) {
        timerTween.PlayForward();
        bar.duration = CAUTION_SECONDS;
        bar.from = palette::kUntinted;
        bar.to = _barCautionColor;
        bar.style = engine::Tweener::Style::PingPong;
        bar.Restart();
        return;
    }
    timerTween.SetEnabled(false);
    _timer->color = timerTween.from;
    // A miss flash running on the bar plays out and leaves it white itself.
    if (mMissFlashes > 0) return;
    bar.SetEnabled(false);
    PictureOf(bar)->color = palette::kUntinted;
}

void Scene_Play::Update(float dt) {
    // Kept even while play is stopped, because SetHpBarMinus goes on animating with it.
    mFrameSeconds = dt;
    if (!mIsNowPlaying) return;
    mNowTime -= dt;
    const float f = TimeFraction();
    SetTimerFill(f);
    if (f <= 0.0f) {
        mIsNowPlaying = false;
        EffectView::Replay(*_timeout);
        PlayEffect(EFFECT_ID::BOOM);
        Play_GameOver();
        return;
    }
    // A running caution is left alone, as a restart in every frame would hold the bar at its first
    // colour. A match can lift the time back above the limit, so it is switched off here too.
    if (f <= CAUTION_FRACTION) {
        if (!IsCautionRunning()) SetCaution(true);
    } else if (mCautionOn) {
        SetCaution(false);
    }
}

// Presses ----------------------------------------------------------------------

void Scene_Play::OnClick_Tile(UI_Tile& tile) {
    // A match waiting for the end of its frame takes the frame's other presses.
    if (!mIsNowPlaying || mMatchPending || !mModel) return;
    // This call can change the model: when the tapped tile is not the planned one but shows an
    // equal ingredient, it becomes the match tile and may trade planned layers. Play_TileMatch
    // therefore asks the model for matchTileIndex.
    if (mModel->IsMatchTile(tile.index)) {
        mMatchPending = true;
        PlayEffect(EFFECT_ID::MATCH_TILE);
        _tutoHand->GetNode().SetActive(false);
        _touchEffect->SetWorldPosition(tile.GetNode().WorldPosition());
        EffectView::Replay(*_touchEffect);
        EffectView::Replay(tile.GetNode());  // the tile pops
        StartSequence(Play_TileMatch());
        return;
    }
    // The penalty is taken before SetHpBarMinus first waits, so stopping an earlier run at one of
    // its waits cuts off only its animation and the time stays lost.
    StopSequence("SetHpBarMinus");
    StartSequence("SetHpBarMinus", SetHpBarMinus(Tables().GetMissMinusTime(playScore())));
    CommonCamera::Required().Shake(MISS_SHAKE_TIME, MISS_SHAKE_POWER);
    StartSequence(PlayMissEffect());
    PlayEffect(EFFECT_ID::BOOM);
    mModel->tiles()[static_cast<std::size_t>(tile.index)].SetState(TileState::Failed);
    SyncTiles();
    failedTileIndex = tile.index;
}

// Everything about the matched layer, its tile included, is read and shown before Play_Next moves
// the model on. mMatchPending is cleared ahead of the timeout test, or that early return would
// leave the board blocked after a continue.
engine::Sequence Scene_Play::Play_TileMatch() {
    co_await engine::EndOfFrame();
    mMatchPending = false;
    // Time ran out in the frame of the press: the press came too late.
    if (!mIsNowPlaying) co_return;
    const int cur = mModel->nowMatchIndex();
    const BurgerInfo layer = mModel->burger()[static_cast<std::size_t>(cur)];
    UserData& user = UserData::Required();
    // The layer's first unlock and, on the last layer, the burger's pay: one write.
    std::optional<engine::PrefsBatch> write(std::in_place, GetWorld().GetServices().GetPrefs());
    user.Unlock_FoodBook(layer.type, layer.index);
    const float plus = Tables().GetMatchPlusTime(playScore());
    // Gained time cannot overfill the bar: with 9.5 s left of 10 and a gain of 1.2, the clock goes
    // to 10, while the sign still reads 1.2.
    mNowTime = std::min(mNowTime + plus, mMaxTime());
    ShowTimeGain(*_tiles[static_cast<std::size_t>(mModel->matchTileIndex())], plus);
    mModel->tiles()[static_cast<std::size_t>(mModel->matchTileIndex())].SetState(TileState::Used);
    mModel->matchTile().SetState(TileState::Used);
    SyncTiles();
    _nowStack->StackUp(burger(), cur);
    _completeStack->StackUp(burger(), cur);
    // cur counts from 0: in an order of 5 layers, 0 to 3 lead on and 4 completes the burger.
    // Returning here also ends the batch, which is destroyed with the sequence's locals.
    if (cur < mModel->burgerLength() - 1) {
        Play_Next();
        co_return;
    }

    PlayEffect(EFFECT_ID::OK);
    mIsNowPlaying = false;
    SetCaution(false);
    engine::TweenPosition* banner = _ok.Get();
    if (Game().mode == PlayMode::Play) {
        const int coins = Tables().GetCoin_Stage(playScore());
        user.AddCoin(coins);
        banner = _getCoin.Get();
        LabelOf(*banner)->SetText("coin [FFE13F]" + std::to_string(coins));
    }
    // Ends the batch before the wait, so the unlock and the coins are not held open while the
    // banner shows.
    write.reset();
    EffectView::Replay(banner->GetNode());
    co_await engine::Seconds(BANNER_SECONDS);
    banner->GetNode().SetActive(false);
    Play_MakeThisScore_Complete();
}

void Scene_Play::ShowTimeGain(const UI_Tile& tile, float seconds) {
    engine::TweenPosition& rise = *_timeGain;
    LabelOf(rise)->SetText(GetWorld().GetServices().GetLocalization().Format(text_keys::kPlayTimeGain,
                                                                             fmt::format("{:.1f}", seconds)));
    // Placed in world space first and then read back as a local position, because the tween's ends
    // are local while the tile may have another parent.
    rise.GetNode().SetWorldPosition(tile.GetNode().WorldPosition());
    rise.from = rise.GetNode().position;
    rise.to = rise.from + engine::Vec3{0.0f, TIME_GAIN_RISE, 0.0f};
    EffectView::Replay(rise.GetNode());
}

// The order of calls matters: Set_TaleTile works from the advanced layer index, and SyncTiles
// shows the result only after failed tiles are readied. SetTutoHand comes last because it judges
// tiles by the pictures just applied.
void Scene_Play::Play_Next() {
    mModel->AdvanceOrder();
    _completeStack->MoveBurgerView(burger());
    _nowStack->MoveBurgerView(burger());
    // A tile is refilled once its layer lies seven places back: moving on to layer 7 frees the
    // tile of layer 0, and before that nothing is freed and no effect plays.
    if (const std::optional<int> refreshed = mModel->Set_TaleTile()) {
        _tileEffect->position = _tiles[static_cast<std::size_t>(*refreshed)]->GetNode().position;
        EffectView::Replay(*_tileEffect);
    }
    mModel->ReadyFailedTiles();
    SyncTiles();
    EffectView::Replay(_matchTile->GetNode());  // the next layer pops in
    SetTutoHand();
}

// Takes the penalty at once and lets the miss bar shrink towards the timer. From 0.8 with the
// timer at 0.6, half way through it shows 0.8 + (0.6 - 0.8) * 0.5 = 0.7. The start must be read
// before the subtraction.
engine::Sequence Scene_Play::SetHpBarMinus(float minus) {
    engine::Sprite& missBar = *_missBar;
    const float start = TimeFraction();
    missBar.fillAmount = start;
    missBar.GetNode().SetActive(true);
    mNowTime -= minus;
    float progress = 0.0f;
    // The timer's fill is read anew on each pass because it can still move. The last pass goes
    // beyond 1 and is clamped, so the bar ends exactly on that fill.
    while (progress <= 1.0f) {
        progress += mFrameSeconds * MISS_BAR_SPEED;
        missBar.fillAmount = start + (_timer->fillAmount - start) * std::clamp(progress, 0.0f, 1.0f);
        co_await engine::EndOfFrame();
    }
    missBar.GetNode().SetActive(false);
    co_await engine::NextFrame();
}

// Flashes can overlap, as a miss starts one without stopping the last; hence a count and not a
// flag for SetCaution to test.
engine::Sequence Scene_Play::PlayMissEffect() {
    // Counted while it runs, also when the sequence is stopped half way.
    const MissFlashCount counted(mMissFlashes);
    engine::Node& effect = *_missEffect;
    engine::TweenColor& bar = *_bar;
    EffectView::SetDuration(effect, MISS_FLASH_IN);
    EffectView::Replay(effect);
    // The caution uses the same tween and leaves it on PingPong, so style, colours and duration
    // are all set again.
    bar.style = engine::Tweener::Style::Once;
    bar.from = palette::kUntinted;
    bar.to = _barMissColor;
    bar.duration = MISS_FLASH_IN;
    bar.Restart();
    co_await engine::Seconds(MISS_FLASH_HOLD);
    EffectView::SetDuration(effect, MISS_FLASH_OUT);
    EffectView::Reverse(effect);
    bar.duration = MISS_FLASH_OUT;
    bar.PlayReverse();
    co_await engine::Seconds(MISS_FLASH_OUT);
    effect.SetActive(false);
    bar.SetEnabled(false);
    PictureOf(bar)->color = palette::kUntinted;
}

// Helps only up to score 1, which for a custom burger means a single layer. It stops at the first
// tile that passes, and IsMatchTile may already have made that tile the expected one in place of
// the planned one.
void Scene_Play::SetTutoHand() {
    if (playScore() > 1 || !mModel) return;
    engine::TweenPosition& hand = *_tutoHand;
    for (const engine::Ref<UI_Tile>& ref : _tiles) {
        const UI_Tile& tile = *ref;
        if (!mModel->IsMatchTile(tile.index) || !(tile.PictureColor() == palette::kUntinted)) continue;
        const engine::Vec3 at = tile.GetNode().position;
        hand.from = {at.x, at.y - TUTO_HAND_DROP, 0.0f};
        hand.to = {at.x, at.y - TUTO_HAND_RISE, 0.0f};
        hand.GetNode().SetActive(true);
        hand.Restart();
        return;
    }
}

// After a burger ---------------------------------------------------------------

void Scene_Play::Play_MakeThisScore_Complete() {
    GM& gm = Game();
    const auto order = burger();
    // The span points into the model's order, not into gm.burger, so the assignment never reads
    // from the vector it overwrites, even when the order first came from there.
    gm.burger.assign(order.begin(), order.end());
    gm.burgerLength = burgerLength();
    UserData& user = UserData::Required();
    if (gm.mode == PlayMode::Play && user.isMakeCompleteSkip()) {
        Scene_MakeComplete_Callback();
        return;
    }
    if (ShowcaseView* showcase = GetWorld().FindFirst<ShowcaseView>()) {
        showcase->Play(playScore(), burgerLength(), order, user.nowCharacter(),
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

// Closes the loop: below the limit the next order is made, and at the limit mIsGameCleared turns
// the ending into the clear screen.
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

// A cleared game shows its screen, with the first child held back for a moment, and returns
// without offering a continue.
engine::Sequence Scene_Play::Play_GameOver_Sequence() {
    co_await engine::EndOfFrame();
    if (mIsGameCleared) {
        engine::Node& clear = *_gameClear;
        engine::Node* first = clear.Children().empty() ? nullptr : clear.Children().front().get();
        EffectView::Replay(clear);
        if (first) first->SetActive(false);
        co_await engine::Seconds(GAME_CLEAR_CHILD_WAIT);
        if (first) first->SetActive(true);
        co_return;
    }
    co_await engine::Seconds(ENDING_WAIT);
    CommonCamera::Required().Shake(END_SHAKE_TIME, END_SHAKE_POWER);
    co_await engine::Seconds(ENDING_AFTER_SHAKE);
    OfferContinue();
}

engine::Sequence Scene_Play::MakeMyBurger_GameOver_Sequence() {
    co_await engine::EndOfFrame();
    co_await engine::Seconds(ENDING_WAIT);
    CommonCamera::Required().Shake(END_SHAKE_TIME, END_SHAKE_POWER);
    co_await engine::Seconds(ENDING_AFTER_SHAKE);
    OfferContinue();
}

void Scene_Play::OfferContinue() {
    ContinueOf(*_uiContinue)->Continue(ContinueCallback::Of<&Scene_Play::Continue_Callback>(this));
}

void Scene_Play::OnGameClear() {
    StartSequence("GameClearResult", GameClearResult());
}

engine::Sequence Scene_Play::GameClearResult() {
    _999->SetActive(true);
    co_await engine::Seconds(CLOSING_WAIT);
    // Every burger of the game is done: the game over screen scores
    // playScore - 1, and this game has finished all maxScore of them.
    SetPlayScore(HardData::maxScore + 1);
    LoadGameOverMenu();
}

// Either answer starts the same sequence, and mIsUsingContinue tells it which was given. The
// sequence clears the flag on use, so a later refusal is not taken for a yes.
void Scene_Play::Continue_Callback(bool isContinue) {
    if (isContinue) mIsUsingContinue = true;
    StartSequence("Continue_Sequence", Continue_Sequence());
}

// A refusal leaves the scene by mode. An accepted continue keeps the order and the current layer,
// refills the clock and waits for the restart button with mIsNowPlaying still false, so no time is
// lost meanwhile.
engine::Sequence Scene_Play::Continue_Sequence() {
    co_await engine::EndOfFrame();
    if (!mIsUsingContinue) {
        _999->SetActive(true);
        co_await engine::Seconds(CLOSING_WAIT);
        const PlayMode mode = Game().mode;
        if (mode == PlayMode::Play) {
            // The score still counts the unfinished burger, and the game over screen takes 1 off:
            // losing on burger 7 scores 6.
            LoadGameOverMenu();
        } else if (mode == PlayMode::MakeMyBurger) {
            Game().isFailedMakeMyBurger = true;
            LoadMenuOrLobby(SceneName::MakeMyBurger);
        }
        co_return;
    }
    mIsUsingContinue = false;
    _timeout->SetActive(false);
    mNowTime = mMaxTime();
    SetTimerFill(1.0f);
    _uiRestart->SetActive(true);
    co_await engine::Until{[this] { return mClicked_Restart; }, CONTINUE_POLL};
    // Reset at once, or the next continue would resume without waiting for a press.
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
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    _uiRestart->SetActive(false);
    mClicked_Restart = true;
}

// Also serves as the back key callback. During the intro, the banners and the endings
// mIsNowPlaying is false and it does nothing.
void Scene_Play::OnClick_Pause() {
    if (!mIsNowPlaying) return;
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    _uiPause->Show();
}

void Scene_Play::LoadGameOverMenu() {
    LoadMenuOrLobby(SceneName::GameOver);
}

void Scene_Play::LoadMenuOrLobby(SceneName name) {
    SceneManager& flow = SceneManager::Required();
    // A screen the game does not have would leave the player on a dead
    // board: go home instead.
    flow.LoadMenu(flow.SceneOf(name).empty() ? SceneName::Main : name);
}

}  // namespace bunstack

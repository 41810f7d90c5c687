/*
 * Plays back a finished burger layer by layer, then ends in a way that depends on the play mode.
 * Play copies the burger, resets the stack and labels and starts one coroutine, which paces the
 * show with timed waits. The layer sprites form a ring with two cursors: PrepareNext fills slots
 * ahead with hidden layers and StackUp follows, dropping them, while mColumn tracks heights and
 * decides when the view scrolls. The mode is read from GM, so it must be set before Play. While
 * the view is shown, an empty callback occupies the back key.
 */
#include "results/scene_make_complete.hpp"

#include "characters/character_animation_helper.hpp"
#include "core/food_names.hpp"
#include "core/text_keys.hpp"
#include "data/user_data.hpp"
#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/tween/tween_alpha.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "flow/backkey_manager.hpp"
#include "flow/boot_guard.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "menus/ui_popup.hpp"
#include "services/game_center.hpp"
#include "sound/play_effect.hpp"

#include <algorithm>
#include <string>

namespace bunstack {

namespace {

PlayMode Mode() {
    return GM::Required().mode;
}

bool IsReplay(PlayMode mode) {
    return mode == PlayMode::BestBurgerView || mode == PlayMode::MyBurgerView;
}

void ShowNode(const engine::Ref<engine::Node>& node, bool shown) {
    if (engine::Node* target = node.Get()) target->SetActive(shown);
}

}  // namespace

void Scene_MakeComplete::Awake() {
    BootGuard::Check(*this);
    RequireWiring(*this);
    RegisterOrDestroy(*this);
}

// Beyond the refs, this asks for parts that playback uses without a null test: the character's
// TweenAlpha in ShowCharacter and the burger's TweenScale in PlaySequence. PrepareStack also needs
// the burger's parent to work out the character's height.
void Scene_MakeComplete::CheckWiring() const {
    const engine::Node* burger = _burger.Get();
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_view))
        .Need(BUNSTACK_WIRED(_character))
        .Need("_character's fade", _character && _character->GetNode().GetComponent<engine::TweenAlpha>())
        .Need(BUNSTACK_WIRED(_score))
        .Need(BUNSTACK_WIRED(_new))
        .Need(BUNSTACK_WIRED(_end))
        .Need(BUNSTACK_WIRED(_myburgerEnd))
        .Need(BUNSTACK_WIRED(_replayEnd))
        .Need(BUNSTACK_WIRED(_burger))
        .Need("_burger's scroll and pop", burger && burger->GetComponent<engine::TweenPosition>() &&
                                              burger->GetComponent<engine::TweenScale>() && burger->Parent())
        .Need(BUNSTACK_WIRED(_plate))
        .Need(BUNSTACK_WIRED(_stack))
        .Need(BUNSTACK_WIRED(_effect))
        .Done();
}

// Play may come before Start. Hiding the view then would blank a playback already under way, hence
// the test for a running sequence.
void Scene_MakeComplete::Start() {
    // Hidden until a burger is handed over.
    if (!IsSequenceRunning("PlaySequence")) SetShown(false);
}

void Scene_MakeComplete::OnDisable() {
    if (mBlocking)
        if (BackkeyManager* back = BackkeyManager::instance())
            back->RemoveBackkeyCallback(Callback::Of<&Scene_MakeComplete::OnClick_Blocking>(this));
    mBlocking = false;
}

bool Scene_MakeComplete::IsShown() const {
    return _view->ActiveSelf();
}

// mBlocking mirrors whether the callback is registered, so repeated calls with the same value
// register or remove it just once. Without a manager the flag keeps its value, and a later call
// tries again.
void Scene_MakeComplete::SetShown(bool shown) {
    _view->SetActive(shown);
    if (shown == mBlocking) return;
    BackkeyManager* back = BackkeyManager::instance();
    if (!back) return;
    const Callback blocking = Callback::Of<&Scene_MakeComplete::OnClick_Blocking>(this);
    if (shown)
        back->RegisterBackkeyCallback(blocking);
    else
        back->RemoveBackkeyCallback(blocking);
    mBlocking = shown;
}

void Scene_MakeComplete::Play(int stage, int burgerLength, std::span<const BurgerInfo> burger, int character,
                              Callback callback) {
    // A playback still running would go on stepping the indices that PrepareStack is about to
    // reset.
    StopSequence("PlaySequence");
    SetShown(true);
    _myburgerEnd->SetActive(false);
    _replayEnd->SetActive(false);
    // Keeps the length within the span: 12 asked of 10 layers gives 10, and a negative length
    // gives 0.
    mBurgerLength = std::clamp(burgerLength, 0, static_cast<int>(burger.size()));
    mBurger.assign(burger.begin(), burger.begin() + mBurgerLength);
    PrepareStack();
    SetRecordLabel(stage);
    mCharacter = character;
    _score->SetText(std::to_string(stage));
    mCallback = std::move(callback);
    StartSequence("PlaySequence", PlaySequence());
}

void Scene_MakeComplete::SetRecordLabel(int stage) {
    engine::Label& label = *_new;
    UserData& user = UserData::Required();
    switch (Mode()) {
        case PlayMode::Play: {
            const int best = user.bestScore();
            // With a stored best of 12, stage 11 shows nothing, 12 shows BEST and 13 shows NEW.
            if (stage < best) {
                label.color = _plainColor;
                label.SetText("");
            } else {
                label.color = _recordColor;
                label.SetText(stage == best ? "BEST" : "NEW");
            }
            break;
        }
        case PlayMode::MakeMyBurger:
            // The height goes to UserData and the leaderboard before the playback starts, so this
            // does not depend on the playback reaching its end.
            user.SetMyBestScore(mBurgerLength);
            if (GameCenter* center = GameCenter::instance())
                center->CheckAndReportScore(GameCenter::Leaderboard::MyBurger, mBurgerLength);
            label.SetText("SPECIAL");
            break;
        case PlayMode::BestBurgerView:
            label.color = _recordColor;
            label.SetText("BEST");
            break;
        case PlayMode::MyBurgerView:
            label.SetText("SPECIAL");
            break;
        default:
            break;
    }
}

// Stack ----------------------------------------------------------------------

engine::Sprite* Scene_MakeComplete::StackSlot(int slot) const {
    if (_stack.empty()) return nullptr;
    return _stack[static_cast<std::size_t>(slot) % _stack.size()].Get();
}

// Puts layer mNowBurgerViewIndex, resting at y, into slot mNowStackIndex. The caller must make
// sure that layer exists. Both cursors advance even when the slot has no sprite, which keeps slots
// and layers in step.
void Scene_MakeComplete::PrepareNext(float y) {
    if (engine::Sprite* sprite = StackSlot(mNowStackIndex)) {
        const BurgerInfo& info = mBurger[static_cast<std::size_t>(mNowBurgerViewIndex)];
        sprite->SetSprite(_stackAtlas, FoodPictureName(info, FOODVIEW_TYPE::Stack));
        sprite->MakePixelPerfect(COLUMN.ONE_PIXEL_SIZE);
        // Depth follows the layer index, so a layer draws over the ones beneath it.
        sprite->depth = mNowBurgerViewIndex;
        sprite->GetNode().position = {0.0f, y, 0.0f};
        sprite->GetNode().SetActive(false);  // until it drops
    }
    mNowStackIndex = StackColumn::NextSlot(mNowStackIndex, StackRing());
    ++mNowBurgerViewIndex;
}

void Scene_MakeComplete::PrepareStack() {
    mNowMatchIndex = 0;
    mNowStackIndex = mNowBurgerViewIndex = mMatchStackIndex = 0;
    if (engine::Node* burger = _burger.Get()) {
        burger->position = {};
        burger->scale = {1.0f, 1.0f};
        if (auto* scroll = burger->GetComponent<engine::TweenPosition>()) scroll->SetEnabled(false);
        if (auto* pop = burger->GetComponent<engine::TweenScale>()) pop->SetEnabled(false);
    }
    for (const engine::Ref<engine::Sprite>& sprite : _stack)
        if (engine::Sprite* target = sprite.Get()) target->GetNode().SetActive(false);
    for (const engine::Ref<engine::Node>& effect : _effect) ShowNode(effect, false);

    const StackColumn::Fit fit = mColumn.FitBurger(mBurger);
    mColumn.Start(fit.firstY);
    if (engine::Node* plate = _plate.Get()) plate->position = {0.0f, fit.firstY, 0.0f};
    // The character stands at the plate's foot, whatever the burger's height.
    engine::Node* burger = _burger.Get();
    // BuildScene puts the character and the burger's parent under the same screen node, so their
    // heights add up directly. With the parent at -10 and _characterBelowPlate at 40, the
    // character stands at firstY - 50.
    if (CharacterAnimationHelper* character = _character.Get(); character && burger && burger->Parent())
        character->GetNode().position.y = burger->Parent()->position.y + fit.firstY - _characterBelowPlate;

    float y = fit.firstY;
    while (mNowBurgerViewIndex < fit.layers) {
        // Read before PrepareNext, which advances mNowBurgerViewIndex; this height is what the
        // next layer rests on.
        const int rows = mBurger[static_cast<std::size_t>(mNowBurgerViewIndex)].yPixelSize();
        PrepareNext(y);
        y += mColumn.Units(rows);
    }
}

void Scene_MakeComplete::StackUp() {
    const BurgerInfo& layer = mBurger[static_cast<std::size_t>(mNowMatchIndex)];
    // Taken before Stack adds this layer's height, since it is the foot of the new layer.
    const float y = mColumn.StackY();
    if (engine::Sprite* sprite = StackSlot(mMatchStackIndex)) {
        engine::Node& node = sprite->GetNode();
        if (auto* drop = node.GetComponent<engine::TweenPosition>()) {
            // With y at 100 the layer falls from 300 to 100. Both ends are local to _burger, so a
            // scroll running at the same time carries the fall along.
            drop->from = {0.0f, y + DROP_HEIGHT, 0.0f};
            drop->to = {0.0f, y, 0.0f};
            drop->Restart();
        } else {
            node.position = {0.0f, y, 0.0f};
        }
        node.SetActive(true);
    }
    mMatchStackIndex = StackColumn::NextSlot(mMatchStackIndex, StackRing());
    mColumn.Stack(layer.yPixelSize());
}

// Runs when a layer's drop tween finishes, as hooked up in BuildBurger. Bursts and layers are
// siblings under _burger, so the position can be copied unchanged.
void Scene_MakeComplete::OnFinish_Stack_Effect(engine::Node& trans) {
    PlayEffect(EFFECT_ID::MATCH_TILE);
    if (_effect.empty()) return;
    if (engine::Node* effect = _effect[static_cast<std::size_t>(mNowEffectIndex) % _effect.size()].Get()) {
        effect->position = trans.position;
        effect->SetActive(true);
        if (auto* scale = effect->GetComponent<engine::TweenScale>()) scale->Restart();
        if (auto* fade = effect->GetComponent<engine::TweenAlpha>()) fade->Restart();
    }
    mNowEffectIndex = StackColumn::NextSlot(mNowEffectIndex, static_cast<int>(_effect.size()));
}

void Scene_MakeComplete::MoveBurgerView() {
    if (!mColumn.Scroll()) return;
    if (engine::Node* burger = _burger.Get()) {
        const engine::Vec3 down{0.0f, mColumn.TargetY(), 0.0f};
        if (auto* scroll = burger->GetComponent<engine::TweenPosition>()) {
            scroll->from = burger->position;
            scroll->to = down;
            scroll->Restart();
        } else {
            burger->position = down;
        }
    }
    for (int k = mColumn.LayersOnScroll(mBurger, mNowBurgerViewIndex); k > 0; --k) {
        // The last prepared layer sits one slot behind mNowStackIndex; adding its height gives the
        // foot of the next. Its position is a resting one, because it either still waits hidden or
        // has had LAYER_SECONDS to finish its drop.
        const engine::Sprite* previous = StackSlot(StackColumn::PreviousSlot(mNowStackIndex, StackRing()));
        const int below = mBurger[static_cast<std::size_t>(mNowBurgerViewIndex - 1)].yPixelSize();
        PrepareNext((previous ? previous->GetNode().position.y : mColumn.StackY()) + mColumn.Units(below));
    }
}

// Playback -------------------------------------------------------------------

void Scene_MakeComplete::ShowCharacter() {
    CharacterAnimationHelper& character = *_character;
    engine::Node& node = character.GetNode();
    node.SetActive(true);
    node.GetComponent<engine::TweenAlpha>()->Restart();
    character.InitIndex();
    character.SetEnabled(false);
    character.SetCharacter(mCharacter);
}

void Scene_MakeComplete::RunCharacter(bool run) {
    _character->SetEnabled(run);
}

engine::Sequence Scene_MakeComplete::PlaySequence() {
    co_await engine::EndOfFrame();
    ShowCharacter();
    co_await engine::Seconds(CHARACTER_SHOW_SECONDS);
    RunCharacter(true);
    co_await engine::Seconds(CHARACTER_RUN_SECONDS);
    RunCharacter(false);
    while (mNowMatchIndex < mBurgerLength) {
        StackUp();
        ++mNowMatchIndex;
        co_await engine::Seconds(LAYER_SECONDS);
        MoveBurgerView();
    }
    co_await engine::Seconds(BEFORE_POP_SECONDS);
    _burger->GetComponent<engine::TweenScale>()->Restart();
    co_await engine::Seconds(POP_TO_JINGLE_SECONDS);
    PlayEffect(EFFECT_ID::OK);
    co_await engine::Seconds(AFTER_JINGLE_SECONDS);

    const PlayMode mode = Mode();
    if (mode == PlayMode::Play) {
        // Reads back the text that Play set from the stage, so only stage 3 matches; the popup
        // also needs a stored best below 3.
        const bool third = _score->Text() == std::to_string(SKIP_GUIDE_STAGE);
        if (third && UserData::Required().bestScore() < SKIP_GUIDE_STAGE) {
            UI_Popup::Required().OpenWithOkButton(
                GetWorld().GetServices().GetLocalization().Get(text_keys::kCommentSkipGuide),
                Callback::Of<&Scene_MakeComplete::Callback_SkipGuide_Ok>(this),
                Callback::Of<&Scene_MakeComplete::Callback_SkipGuide_Close>(this));
            // Holds back the fade and the callback until either popup button has set the flag.
            co_await engine::Until{[this] { return mSkipPopupClosed; }, SKIP_POLL_SECONDS};
        }
        _end->SetEnabled(true);
        _end->PlayForward();
        co_await engine::Seconds(PLAY_END_SECONDS);
        if (mCallback) mCallback();
        _character->GetNode().SetActive(false);
        _burger->GetComponent<engine::TweenScale>()->SetEnabled(false);
        // Brings the alpha back to its start before hiding; otherwise the next playback would
        // begin faded out.
        _end->ResetToBeginning();
        _end->SetEnabled(false);
        SetShown(false);
    } else if (mode == PlayMode::MakeMyBurger) {
        _myburgerEnd->SetActive(true);
    } else if (IsReplay(mode)) {
        _replayEnd->SetActive(true);
        ShowCharacter();
        co_await engine::Seconds(CHARACTER_SHOW_SECONDS);
        RunCharacter(true);
    }
}

// Both answers end here. PlaySequence sees the flag at its next poll, about 0.1 seconds later at
// most, and goes on.
void Scene_MakeComplete::CloseSkipGuide() {
    UI_Popup::Required().OnClose();
    mSkipPopupClosed = true;
}

void Scene_MakeComplete::Callback_SkipGuide_Ok() {
    UserData::Required().SetIsMakeCompleteSkip(true);
    CloseSkipGuide();
}

void Scene_MakeComplete::Callback_SkipGuide_Close() {
    CloseSkipGuide();
}

// Buttons --------------------------------------------------------------------

void Scene_MakeComplete::OnClick_Home() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    SceneManager::Required().LoadMenu(SceneName::Main);
}

void Scene_MakeComplete::OnClick_BgButton() {
    // Backdrop presses count only once a replay's end panel is up, so a tap during playback does
    // not cut it short.
    if (!IsReplay(Mode()) || !_replayEnd->ActiveSelf()) return;
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    SceneManager::Required().UnloadScene(SceneName::MakeComplete);
}

}  // namespace bunstack

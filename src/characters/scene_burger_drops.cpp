/*
 * Runs the shower of burgers, coins and ad tokens and handles taps on them. While the component is
 * enabled, Update banks time and the Drop_Burger sequence spends it, sending down one object per
 * drop through Drop_NewBurger. Counters for the pools and for the draw depth advance with each use
 * and wrap, so objects are reused rather than created. A tapped burger or coin shows its result on
 * the spot and returns to the start line at once; an ad token waits there for a popup and perhaps
 * a video.
 */
#include "characters/scene_burger_drops.hpp"

#include "characters/scene_character.hpp"
#include "core/food_names.hpp"
#include "core/text_keys.hpp"
#include "data/hard_data.hpp"
#include "data/pref_keys.hpp"
#include "data/saturating.hpp"
#include "data/user_data.hpp"
#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/services.hpp"
#include "engine/tween/tween_alpha.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "flow/boot_guard.hpp"
#include "flow/gm.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_popup.hpp"
#include "play/ingredient_draw.hpp"
#include "services/ads_manager.hpp"
#include "services/game_center.hpp"
#include "sound/play_effect.hpp"

#include <string>

namespace bunstack {

namespace {

void ClosePopup() {
    UI_Popup::Required().OnClose();
}

// The screen in front shows the coins; it redraws after every payment.
void RefreshFront() {
    const GM* gm = GM::instance();
    if (!gm) return;
    if (gm->mode == PlayMode::Main) {
        if (Scene_Main* lobby = Scene_Main::instance()) lobby->RefreshView();
    } else if (gm->mode == PlayMode::Character) {
        if (Scene_Character* roster = Scene_Character::instance()) roster->RefreshView();
    }
}

void SetButtonEnabled(engine::Node& node, bool enabled) {
    if (auto* button = node.GetComponent<engine::Button>()) button->SetIsEnabled(enabled);
}

// Must come before the node is moved, or a running fall would write its own position over the new
// one.
void StopFall(engine::Node& node) {
    if (auto* fall = node.GetComponent<engine::TweenPosition>()) fall->SetEnabled(false);
}

void ToStartLine(engine::Node& node) {
    node.position = {};
}

// Reparents and keeps the node where it is on screen.
void MoveKeepingPlace(engine::Node& node, engine::Node& parent) {
    if (node.Parent() == &parent) return;
    // Read before the move, since the same local position means another place under a new parent.
    const engine::Vec2 at = node.WorldPosition();
    node.SetParent(parent);
    node.SetWorldPosition(at);
}

}  // namespace

void Scene_BurgerDrops::Awake() {
    BootGuard::Check(*this);
    RequireWiring(*this);
    RegisterOrDestroy(*this);
}

// The drop and tap code uses these tweens without testing for null, so a pool object or label
// lacking one has to be caught here.
void Scene_BurgerDrops::CheckWiring() const {
    const auto falls = [](const std::vector<engine::Ref<engine::Node>>& pool) {
        for (const auto& node : pool)
            if (node && !node->GetComponent<engine::TweenPosition>()) return false;
        return true;
    };
    // Stays null without a label, so the tween test below ends early instead of reading through
    // it.
    const engine::Node* text = _coinText ? &_coinText->GetNode() : nullptr;
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_burgerPool))
        .Need("_burgerPool's falls", falls(_burgerPool))
        .Need(BUNSTACK_WIRED(_stackPool))
        .Need(BUNSTACK_WIRED(_coinPool))
        .Need("_coinPool's falls", falls(_coinPool))
        .Need(BUNSTACK_WIRED(_ads))
        .Need("_ads's fall", _ads && _ads->GetComponent<engine::TweenPosition>())
        .Need(BUNSTACK_WIRED(_parantStack))
        .Need(BUNSTACK_WIRED(_coinText))
        .Need("_coinText's rise, fade and pop", text && text->GetComponent<engine::TweenPosition>() &&
                                                    text->GetComponent<engine::TweenAlpha>() &&
                                                    text->GetComponent<engine::TweenScale>())
        .Done();
}

void Scene_BurgerDrops::OnEnable() {
    if (instance() != this) return;  // a duplicate on its way out
    TakeLobbyLayer();
    // Each enable starts a new sequence with a fresh count and mark; time already banked in
    // mTimeSum is kept.
    mDropSequence = StartSequence(Drop_Burger());
}

void Scene_BurgerDrops::OnDisable() {
    StopSequence(mDropSequence);
    // Update banks time only while this handle is set.
    mDropSequence = {};
}

void Scene_BurgerDrops::Update(float dt) {
    if (mDropSequence) mTimeSum += dt;
}

// The lobby keeps a layer that belongs behind the falling burgers.
void Scene_BurgerDrops::TakeLobbyLayer() {
    const GM* gm = GM::instance();
    if (!gm || gm->mode != PlayMode::Main) return;
    const Scene_Main* lobby = Scene_Main::instance();
    engine::Node* layer = lobby ? lobby->_backOf_BurgerDrops.Get() : nullptr;
    if (!layer || layer->Parent() == &GetNode()) return;
    layer->SetParent(GetNode());
    layer->SetSiblingIndex(0);
}

// --- Counters ---------------------------------------------------------------

int Scene_BurgerDrops::cumulativeCoin() {
    return UserData::Required().Values().Get(PrefKeys::MainCoin());
}

void Scene_BurgerDrops::SetCumulativeCoin(int value) {
    UserData::Required().Values().Set(PrefKeys::MainCoin(), value);
}

void Scene_BurgerDrops::SetNowDepth(int value) {
    // DEPTH_LAST itself is still handed out; only the value after it goes back to DEPTH_FIRST.
    mNowDepth = value > DEPTH_LAST ? DEPTH_FIRST : value;
}

void Scene_BurgerDrops::SetNowBurger(int value) {
    // With a pool of five, 4 is followed by 0, so the burger dropped longest ago is used next.
    mNowBurger = value >= static_cast<int>(_burgerPool.size()) ? 0 : value;
}

void Scene_BurgerDrops::SetNowStack(int value) {
    mNowStack = value >= static_cast<int>(_stackPool.size()) ? 0 : value;
}

void Scene_BurgerDrops::SetNowCoin(int value) {
    mNowCoin = value >= static_cast<int>(_coinPool.size()) ? 0 : value;
}

int Scene_BurgerDrops::NextDepth() {
    const int depth = nowDepth();
    SetNowDepth(depth + 1);
    return depth;
}

// Callers that want the upper whole number included pass it plus one.
int Scene_BurgerDrops::RandomRange(int min, int max) {
    return GetWorld().GetServices().GetRandom().Range(min, max);
}

float Scene_BurgerDrops::RandomRange(float min, float max) {
    return GetWorld().GetServices().GetRandom().Range(min, max);
}

// --- Drops ------------------------------------------------------------------

engine::Sequence Scene_BurgerDrops::Drop_Burger() {
    co_await engine::EndOfFrame();
    int count = 0;
    const GM* start = GM::instance();
    // The very first special comes right after the first burger.
    int mark = start && start->isCoinClicked ? RandomRange(SPECIAL_MARK_MIN, SPECIAL_MARK_MAX + 1) : 1;
    while (true) {
        // One drop at most per check; a longer backlog is worked off over the following checks.
        if (mTimeSum >= DROP_SECONDS) {
            DROP_TYPE type = DROP_TYPE::Default;
            // With a mark of 5, a sequence's first special follows five burgers, counted 0 to 4. A
            // later one follows only four, because the special before it already counts as 1.
            if (count == mark) {
                GM* gm = GM::instance();
                // A coin drops instead when no ad is ready or there is no GM.
                if (gm && gm->isDropAdsReady()) {
                    gm->SetDropAdsTimer(GM::adsCoinTimer * ADS_TIMER_AFTER_DROP);
                    type = DROP_TYPE::Ads;
                } else {
                    // Set as the first coin drops, tapped or not; from then on a new sequence
                    // starts with a random mark.
                    if (gm && !gm->isCoinClicked) gm->isCoinClicked = true;
                    type = DROP_TYPE::Coin;
                }
                count = 0;
                mark = RandomRange(SPECIAL_MARK_MIN, SPECIAL_MARK_MAX + 1);
            }
            Drop_NewBurger(type);
            ++count;
            // Subtracting keeps the overshoot, so late checks do not slow the average pace.
            mTimeSum -= DROP_SECONDS;
        }
        co_await engine::Seconds(DROP_CHECK_SECONDS);
    }
}

// Takes the next object of the chosen kind and dresses it, then gives it a random path and tilt in
// the shared code at the end.
void Scene_BurgerDrops::Drop_NewBurger(DROP_TYPE dropType) {
    engine::Node* object = nullptr;
    switch (dropType) {
        case DROP_TYPE::Ads:
            object = _ads.Get();
            break;
        case DROP_TYPE::Coin: {
            object = _coinPool[static_cast<std::size_t>(nowCoin())].Get();
            SetNowCoin(nowCoin() + 1);
            // The back takes its depth first, so the face normally gets the next one up and is
            // drawn over it.
            if (!object->Children().empty())
                if (auto* back = object->Children().front()->GetComponent<engine::Sprite>())
                    back->depth = NextDepth();
            if (auto* face = object->GetComponent<engine::Sprite>()) face->depth = NextDepth();
            break;
        }
        case DROP_TYPE::Default: {
            object = _burgerPool[static_cast<std::size_t>(nowBurger())].Get();
            SetNowBurger(nowBurger() + 1);
            Burger layers(static_cast<std::size_t>(RandomRange(LAYERS_MIN, LAYERS_MAX + 1)));
            Create_Burger(layers);
            float h = 0.0f;
            for (const BurgerInfo& layer : layers) {
                // Layers come from one pool shared by the burgers, so it has to hold enough for
                // those still falling, or a new burger would take layers off one in the air.
                engine::Sprite& sprite = *_stackPool[static_cast<std::size_t>(nowStack())];
                SetNowStack(nowStack() + 1);
                sprite.SetSprite(_atlas, FoodPictureName(layer, FOODVIEW_TYPE::Stack));
                sprite.MakePixelPerfect(LAYER_PIXEL);
                engine::Node& node = sprite.GetNode();
                node.SetParent(*object);
                node.position = {0.0f, h, 0.0f};
                sprite.depth = NextDepth();
                // Stacks from the bottom up: a layer 5 pixels high puts the next one 5 *
                // LAYER_PIXEL units above it.
                h += static_cast<float>(layer.yPixelSize()) * LAYER_PIXEL;
            }
            const float scale = RandomRange(BURGER_SCALE_MIN, BURGER_SCALE_MAX);
            object->scale = {scale, scale};
            break;
        }
    }

    const float x1 = RandomRange(-DROP_X, DROP_X);
    // The end point is drawn around the start, so it can lie up to DRIFT_X outside the DROP_X
    // band.
    const float x2 = RandomRange(x1 - DRIFT_X, x1 + DRIFT_X);
    float fall = ADS_FALL_SECONDS;
    if (dropType == DROP_TYPE::Coin) fall = RandomRange(COIN_FALL_MIN, COIN_FALL_MAX);
    if (dropType == DROP_TYPE::Default) fall = RandomRange(BURGER_FALL_MIN, BURGER_FALL_MAX);
    engine::TweenPosition& tween = *object->GetComponent<engine::TweenPosition>();
    tween.from = {x1, 0.0f, 0.0f};
    tween.to = {x2, -FALL_DEPTH, 0.0f};
    tween.duration = fall;
    tween.Restart();
    object->rotation = RandomRange(-TURN_DEGREES, TURN_DEGREES);
}

void Scene_BurgerDrops::Create_Burger(Burger& layers) {
    const GM* gm = GM::instance();
    const FoodCounts counts = gm ? gm->foodIndexLength : FoodCounts{};
    IngredientDraw draw(GetWorld().GetServices().GetRandom(), counts, mGrade);
    draw.MakeBurger_Bread(layers);
    draw.MakeBurger_Inside(layers);
}

int Scene_BurgerDrops::GetGrade() {
    IngredientDraw draw(GetWorld().GetServices().GetRandom(), FoodCounts{}, mGrade);
    return draw.GetGrade();
}

// Takes a finished burger apart: its layers and then the emptied node go under _parantStack, where
// a later drop picks them up again through the pools.
void Scene_BurgerDrops::OnFinish_MoveDownBurger(engine::Node& burger) {
    // Reset before the layers leave, because their screen positions are worked out through the
    // burger's turn and scale.
    burger.rotation = 0.0f;
    burger.scale = {1.0f, 1.0f};
    engine::Node& line = *_parantStack;
    std::vector<engine::Node*> layers;
    // Copied first, since moving a layer changes the child list being walked.
    for (const auto& child : burger.Children()) layers.push_back(child.get());
    for (engine::Node* layer : layers) MoveKeepingPlace(*layer, line);
    MoveKeepingPlace(burger, line);
}

void Scene_BurgerDrops::CoinEffect(float x, float y, int coin) {
    engine::Node& node = _coinText->GetNode();
    engine::TweenScale& pop = *node.GetComponent<engine::TweenScale>();
    // Zero means a bust: BOOM with the pop. A payment of 3 shows +3 and skips the pop.
    if (coin <= 0) {
        pop.Restart();
    } else {
        pop.SetEnabled(false);
        node.scale = pop.to;  // a pop cut short would leave the amount at its size
    }
    _coinText->SetText(coin <= 0 ? std::string("BOOM") : "+" + std::to_string(coin));
    engine::TweenPosition& rise = *node.GetComponent<engine::TweenPosition>();
    rise.from = {x, y, 0.0f};
    rise.to = {x, y + 10.0f, 0.0f};
    rise.Restart();
    node.GetComponent<engine::TweenAlpha>()->Restart();
}

// --- Taps -------------------------------------------------------------------

void Scene_BurgerDrops::PayCoins(int coins) {
    {
        // The block around these lines ends the batch before the achievement check and the redraw
        // run.
        UserData& user = UserData::Required();
        // The coins and the lobby's tally of them: one write.
        const auto write = user.Batch();
        user.AddCoin(coins);
        // Saturating, so a huge tally stops at the limit instead of overflowing.
        SetCumulativeCoin(SaturatingAdd(cumulativeCoin(), coins));
    }
    if (GameCenter* center = GameCenter::instance())
        center->CheckAndReportAchived(GameCenter::Achievement::LobbyCoins);
    RefreshFront();
}

void Scene_BurgerDrops::OnClick_Burger(engine::Node& burger) {
    // One face out of BURGER_DIE_FACES wins a single coin; the others cost nothing and show BOOM.
    const bool won = RandomRange(1, BURGER_DIE_FACES + 1) == BURGER_WIN_FACE;
    if (won) {
        PlayEffect(EFFECT_ID::OK);
        PayCoins(1);
    } else {
        PlayEffect(EFFECT_ID::BOOM);
    }
    // Needs the tapped position, which ToStartLine below sets to zero.
    CoinEffect(burger.position.x, burger.position.y, won ? 1 : 0);
    StopFall(burger);
    ToStartLine(burger);
    OnFinish_MoveDownBurger(burger);
}

void Scene_BurgerDrops::OnClick_Coin(engine::Node& coin) {
    PlayEffect(EFFECT_ID::OK);
    // Drawn once, so the amount paid is the amount shown.
    const int coins = RandomRange(COIN_PAY_MIN, COIN_PAY_MAX + 1);
    PayCoins(coins);
    CoinEffect(coin.position.x, coin.position.y, coins);
    StopFall(coin);
    ToStartLine(coin);
}

void Scene_BurgerDrops::OnClick_Ads(engine::Node& token) {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    mAds = token;
    StopFall(token);
    // The token hangs where it was tapped while the popup is open, and its disabled button keeps a
    // second tap from opening another.
    SetButtonEnabled(token, false);
    UI_Popup::Required().OpenWithOkButton(
        GetWorld().GetServices().GetLocalization().Format(text_keys::kCommentAdsPlay, HardData::getAdsCoin()),
        Callback::Of<&Scene_BurgerDrops::Callback_Ads_Yes>(this),
        Callback::Of<&Scene_BurgerDrops::Callback_Ads_No>(this));
}

void Scene_BurgerDrops::ResetToken() {
    if (engine::Node* token = mAds.Get()) {
        ToStartLine(*token);
        SetButtonEnabled(*token, true);
    }
}

void Scene_BurgerDrops::Callback_Ads_No() {
    ClosePopup();
    ResetToken();
}

void Scene_BurgerDrops::Callback_Ads_Yes() {
    AdsManager* ads = AdsManager::instance();
    const AdsManager::VideoAdsResult result =
        ads ? ads->PlayVideoAd(Callback::Of<&Scene_BurgerDrops::AdsResultTrueCallback>(this))
            : AdsManager::VideoAdsResult::Fail_NoMovie;
    if (result == AdsManager::VideoAdsResult::Success) return;  // the popup waits for the reward
    // Handled like a refusal, which closes the question and frees the token. It has to come before
    // the next popup opens, or it would close that one.
    Callback_Ads_No();
    UI_Popup::Required().Open(GetWorld().GetServices().GetLocalization().Get(text_keys::kCommentNoAds), {});
}

void Scene_BurgerDrops::AdsResultTrueCallback() {
    ClosePopup();
    GM::Required().SetDropAdsTimer(0.0f);
    const int reward = HardData::getAdsCoin();
    // A video's coins are not won by tapping: they do not count towards the lobby total.
    UserData::Required().AddCoin(reward);
    RefreshFront();
    // Comes before ResetToken, which moves the token off the spot the amount should rise from.
    if (const engine::Node* token = mAds.Get()) CoinEffect(token->position.x, token->position.y, reward);
    ResetToken();
    UI_Popup::Required().Open(
        GetWorld().GetServices().GetLocalization().Format(text_keys::kCommentAdsReward, reward), {});
}

}  // namespace bunstack

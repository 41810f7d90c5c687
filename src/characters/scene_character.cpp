/*
 * Runs the character screen, where the player pages through the characters, picks the one to play
 * and pays coins at the portal for a new one. The handlers share mNowViewCharacter, the id on
 * show, which need not be the character in use. They change that id or the user data first and
 * then call RefreshView, which redraws the card from both. A summon goes from OnClick_Portal to a
 * confirming popup, then to Callback_OnClick_Portal, which pays and starts SummonShow; closing the
 * result popup runs Callback_NewHeroPopup, which puts the portal back.
 */
#include "characters/scene_character.hpp"

#include "characters/character_animation_helper.hpp"
#include "characters/character_card_look.hpp"
#include "core/text_keys.hpp"
#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "engine/localization.hpp"
#include "engine/localization_format.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/tween/tween_alpha.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/tween/tween_rotation.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/button.hpp"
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

// Positions among _portalOpen's children, so the order in the scene matters: with the effect at 2,
// at least three children are needed.
constexpr std::size_t kPortalPicture = 0;
constexpr std::size_t kPortalEffect = 2;

void ClosePopup() {
    UI_Popup::Required().OnClose();
}

// Scales the colour channels and leaves alpha alone: a channel of 0.5 becomes 0.4, while a
// half-transparent colour stays half transparent.
engine::Color Darker(engine::Color color) {
    constexpr float kPressed = 0.8f;
    return {color.r * kPressed, color.g * kPressed, color.b * kPressed, color.a};
}

}  // namespace

bool Scene_Character::isFullSummon() {
    return UserData::Required().OwnsEveryCharacter();
}

void Scene_Character::Awake() {
    BootGuard::Check(*this);
    RequireWiring(*this);
    RegisterOrDestroy(*this);
}

void Scene_Character::CheckWiring() const {
    // The count is tested before indexing, so two children fail the check instead of reading past
    // the end. SummonShow uses these three tweens without a null test and relies on this. The
    // lambda itself dereferences _portalOpen, hence the test in front of its call below.
    const auto portalWired = [this] {
        const auto& children = _portalOpen->Children();
        if (children.size() <= kPortalEffect) return false;
        const engine::Node& portal = *children[kPortalPicture];
        return portal.GetComponent<engine::TweenPosition>() && portal.GetComponent<engine::TweenScale>() &&
               portal.GetComponent<engine::TweenRotation>();
    };
    // RefreshView writes the caption through the first child's label with no test of its own, so
    // the label has to be the first child.
    const auto selectCaption = [this] {
        const auto& children = _select->GetNode().Children();
        return !children.empty() && children.front()->GetComponent<engine::Label>();
    };
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_portalButton))
        .Need(BUNSTACK_WIRED(_portalNewIcon))
        .Need(BUNSTACK_WIRED(_portalOpen))
        .Need("_portalOpen's portal picture and effect", _portalOpen && portalWired())
        .Need(BUNSTACK_WIRED(_portalOpenEffect))
        .Need(BUNSTACK_WIRED(_coin))
        .Need(BUNSTACK_WIRED(_character))
        .Need(BUNSTACK_WIRED(_characterInfoBack))
        .Need(BUNSTACK_WIRED(_characterInfoLabel))
        .Need(BUNSTACK_WIRED(_characterInfoNewIcon))
        .Need(BUNSTACK_WIRED(_select))
        .Need("_select's caption", _select && selectCaption())
        .Need(BUNSTACK_WIRED(_whiteFront))
        .Need(BUNSTACK_WIRED(_characterObjects))
        .Need(BUNSTACK_WIRED(_page))
        .Done();
}

void Scene_Character::OnEnable() {
    if (GM* gm = GM::instance()) gm->mode = PlayMode::Character;
    if (SceneManager* flow = SceneManager::instance()) flow->LoadScene(SceneName::BurgerDrops);
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RegisterBackkeyCallback(Callback::Of<&Scene_Character::OnClick_Home>(this));
}

// Undoes OnEnable. The callback is built again from the same method and object, which is how the
// back key entry to remove is named.
void Scene_Character::OnDisable() {
    if (SceneManager* flow = SceneManager::instance()) flow->UnloadScene(SceneName::BurgerDrops);
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RemoveBackkeyCallback(Callback::Of<&Scene_Character::OnClick_Home>(this));
}

void Scene_Character::Start() {
    const UserData* user = UserData::instance();
    if (!user) return;  // the boot guard is taking over
    mNowViewCharacter = user->nowCharacter();
    RefreshView();
    // The lobby shows an interstitial when the player goes back to it.
    GM::Required().isMainAdsPopup = true;
}

// The id goes into the key as it is, counted from 0, unlike the page number, which is one higher.
std::string Scene_Character::CharacterText(int id) const {
    return GetWorld().GetServices().GetLocalization().Get(
        engine::FormatPattern(text_keys::kCharacterKeyPattern, {std::to_string(id)}));
}

void Scene_Character::OpenText(const std::string& text) {
    UI_Popup::Required().Open(text, {});
}

void Scene_Character::RefreshView() {
    UserData& user = UserData::Required();
    const int coins = user.coin();
    _coin->SetText(std::to_string(coins));
    // Strictly more than the price, unlike the lobby's badge.
    _portalNewIcon->SetActive(coins > HardData::gotchaCoin() && !isFullSummon());

    const int id = mNowViewCharacter;
    _character->SetCharacter(id);
    _characterInfoLabel->SetText(CharacterText(id));
    // Ids start at 0 and pages at 1, so id 0 reads as page 1.
    _page->SetText(std::to_string(id + 1) + " / " + std::to_string(UserData::CHARACTER_MAX));

    // The second flag means "in use" and can be true only for an owned character, whatever id the
    // user data holds as current.
    const bool owned = user.IsChUnlocked(id);
    const CharacterCardLook look = CharacterCardLook::For(owned, owned && user.nowCharacter() == id,
                                                          {_brownColor, _greenColor, _grayColor});
    _characterInfoBack->color = look.infoBack;
    _characterInfoLabel->color = look.infoText;
    engine::Button& select = *_select;
    // The resting colour shows whether or not the button takes taps.
    select.SetColor(engine::Button::State::Disabled, look.selectColor);
    // Hover matches the resting colour, so a press is the one state that looks different, at 80%
    // brightness.
    select.SetColor(engine::Button::State::Hover, look.selectColor);
    select.SetColor(engine::Button::State::Pressed, Darker(look.selectColor));
    select.SetColor(engine::Button::State::Normal, look.selectColor);
    select.SetIsEnabled(look.selectEnabled);
    select.GetNode().Children().front()->GetComponent<engine::Label>()->SetText(std::string(look.selectText));
    _characterInfoNewIcon->SetActive(look.newBadgeAllowed && !user.IsChPlayed(id));
    _character->SetEnabled(look.animated);
    // CheckWiring does not ask for this sprite, so a character node without one just goes without
    // the grey look.
    if (engine::Sprite* picture = _character->GetNode().GetComponent<engine::Sprite>())
        picture->greyscale = look.greyscale;
}

// The back key lands here too. During a summon the press is dropped without a sound; SummonShow
// clears the flag once the result popup is open.
void Scene_Character::OnClick_Home() {
    if (mIsNowSummon) return;
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    SceneManager::Required().LoadMenu(SceneName::Main);
}

// Stops at the first character instead of wrapping round; a press there still clicks and redraws
// the same card.
void Scene_Character::OnClick_Left() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    mNowViewCharacter = std::max(0, mNowViewCharacter - 1);
    RefreshView();
}

void Scene_Character::OnClick_Right() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    mNowViewCharacter = std::min(CHARACTER_LAST, mNowViewCharacter + 1);
    RefreshView();
}

// A locked character returns before the sound. The choice is stored before RefreshView, which
// reads it back to give the card its "in use" look.
void Scene_Character::OnClick_Select() {
    UserData& user = UserData::Required();
    if (!user.IsChUnlocked(mNowViewCharacter)) return;
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    user.SetNowCharacter(mNowViewCharacter);
    RefreshView();
    OpenText(GetWorld().GetServices().GetLocalization().Format(text_keys::kCommentSelect,
                                                               CharacterText(mNowViewCharacter)));
}

// Asks before spending and quotes the price, but does not compare it with the coins held; a
// shortage comes out in Callback_OnClick_Portal, after OK. With every character owned there is
// nothing to buy, so a plain message opens instead.
void Scene_Character::OnClick_Portal() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    const engine::Localization& texts = GetWorld().GetServices().GetLocalization();
    if (isFullSummon()) {
        OpenText(texts.Get(text_keys::kCommentFullSummon));
        return;
    }
    UI_Popup::Required().OpenWithOkButton(texts.Format(text_keys::kCommentSummon, HardData::gotchaCoin()),
                                          Callback::Of<&Scene_Character::Callback_OnClick_Portal>(this), {});
}

// The question is closed first because a refusal opens its own text in the same popup. On success
// the character already belongs to the player before the show starts, and mSummonHero keeps its id
// for SummonShow.
void Scene_Character::Callback_OnClick_Portal() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    ClosePopup();
    if (UserData::Required().Summon_NewHero(mAgainHero, mSummonHero)) {
        StartSequence(SummonShow());
        return;
    }
    OpenText(GetWorld().GetServices().GetLocalization().Get(text_keys::kCommentNoCoin));
}

// Brings back the portal button that SummonShow hid, and redraws the card with the coins and
// badges as they now stand.
void Scene_Character::Callback_NewHeroPopup() {
    ClosePopup();
    mAgainHero = false;
    _portalButton->SetActive(true);
    _portalOpen->SetActive(false);
    RefreshView();
    if (GameCenter* center = GameCenter::instance())
        center->CheckAndReportAchived(GameCenter::Achievement::FirstSummon);
}

// No range check: it counts on CheckWiring having found enough children.
engine::Node& Scene_Character::PortalChild(std::size_t index) const {
    return *_portalOpen->Children()[index];
}

// Sets how long a turn takes, so a smaller value spins the portal faster. The tween is not
// restarted.
void Scene_Character::SetPortalTurn(float seconds) {
    PortalChild(kPortalPicture).GetComponent<engine::TweenRotation>()->duration = seconds;
}

// Runs after the profile has taken the coins and handed over the character.
engine::Sequence Scene_Character::SummonShow() {
    co_await engine::EndOfFrame();

    mIsNowSummon = true;
    _portalButton->SetActive(false);
    engine::Node& portal = PortalChild(kPortalPicture);
    // An earlier show leaves both children switched off, so they are turned on again here. The
    // tweens are rewound before _portalOpen itself is shown, so the portal appears from the start
    // of its move.
    PortalChild(kPortalEffect).SetActive(true);
    portal.SetActive(true);
    portal.GetComponent<engine::TweenPosition>()->Restart();
    portal.GetComponent<engine::TweenScale>()->Restart();
    SetPortalTurn(PORTAL_TURN_START);
    _portalOpen->SetActive(true);
    co_await engine::Seconds(PORTAL_SPARK_SECONDS);

    PortalChild(kPortalEffect).SetActive(false);
    SetPortalTurn(PORTAL_TURN_SLOW);
    co_await engine::Seconds(PORTAL_SLOW_SECONDS);

    SetPortalTurn(PORTAL_TURN_FAST);
    co_await engine::Seconds(PORTAL_FAST_SECONDS);

    // The flash starts first and the swap waits for WHITE_FLASH_SECONDS; only then does the portal
    // picture go and the card change.
    _whiteFront->GetNode().SetActive(true);
    _whiteFront->Restart();
    co_await engine::Seconds(WHITE_FLASH_SECONDS);

    PortalChild(kPortalPicture).SetActive(false);
    PlayEffect(EFFECT_ID::OK);
    const std::string result = GetWorld().GetServices().GetLocalization().Format(text_keys::kCommentNewHero,
                                                                                 CharacterText(mSummonHero));
    // The view moves to the summoned character before the redraw, so the card behind the popup
    // matches its text.
    mNowViewCharacter = mSummonHero;
    RefreshView();
    _portalButton->SetActive(false);
    _portalOpen->SetActive(true);
    _characterObjects->GetNode().SetActive(true);
    _characterObjects->Restart();
    co_await engine::Seconds(RESULT_POP_SECONDS);

    UI_Popup::Required().Open(result, Callback::Of<&Scene_Character::Callback_NewHeroPopup>(this));
    // Home works again while the popup is still up; the portal button waits for the popup to
    // close.
    mIsNowSummon = false;
}

}  // namespace bunstack

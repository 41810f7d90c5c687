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
#include "sound/sound_manager.hpp"

#include <algorithm>
#include <string>

namespace bunstack {

namespace {

constexpr std::size_t kPortalPicture = 0;
constexpr std::size_t kPortalEffect = 2;

void Play(EFFECT_ID effect) {
    if (SoundManager* sound = SoundManager::instance()) sound->Play(effect);
}

void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
    if (engine::Node* target = node.Get()) target->SetActive(shown);
}

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void ClosePopup() {
    if (UI_Popup* popup = UI_Popup::instance()) popup->OnClose();
}

void Replay(engine::Tweener* tween) {
    if (tween) tween->Restart();
}

engine::Color Darker(engine::Color color) {
    constexpr float kPressed = 0.8f;
    return {color.r * kPressed, color.g * kPressed, color.b * kPressed, color.a};
}

}  // namespace

bool Scene_Character::isFullSummon() {
    const UserData* user = UserData::instance();
    if (!user) return false;
    for (int id = 0; id < UserData::CHARACTER_MAX; ++id)
        if (!user->IsChUnlocked(id)) return false;
    return true;
}

void Scene_Character::Awake() {
    BootGuard::Check(*this);
    RegisterOrDestroy(*this);
}

void Scene_Character::OnEnable() {
    if (GM* gm = GM::instance()) gm->mode = PlayMode::Character;
    if (SceneManager* flow = SceneManager::instance()) flow->LoadScene(SceneName::BurgerDrops);
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RegisterBackkeyCallback(Callback::Of<&Scene_Character::OnClick_Home>(this));
}

void Scene_Character::OnDisable() {
    if (SceneManager* flow = SceneManager::instance()) flow->UnloadScene(SceneName::BurgerDrops);
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RemoveBackkeyCallback(Callback::Of<&Scene_Character::OnClick_Home>(this));
}

void Scene_Character::Start() {
    if (const UserData* user = UserData::instance()) mNowViewCharacter = user->nowCharacter();
    RefreshView();
    // The lobby shows an interstitial when the player goes back to it.
    if (GM* gm = GM::instance()) gm->isMainAdsPopup = true;
}

std::string Scene_Character::CharacterText(int id) const {
    return GetWorld().GetServices().GetLocalization().Get(
        engine::FormatPattern(text_keys::kCharacterKeyPattern, {std::to_string(id)}));
}

void Scene_Character::OpenText(const std::string& text) {
    if (UI_Popup* popup = UI_Popup::instance()) popup->Open(text, {});
}

void Scene_Character::RefreshView() {
    const UserData* user = UserData::instance();
    if (!user) return;
    const int coins = user->coin();
    if (engine::Label* coin = _coin.Get()) coin->SetText(std::to_string(coins));
    // Strictly more than the price, unlike the lobby's badge.
    SetShown(_portalNewIcon, coins > HardData::gotchaCoin() && !isFullSummon());

    const int id = mNowViewCharacter;
    if (CharacterAnimationHelper* character = _character.Get()) character->SetCharacter(id);
    if (engine::Label* info = _characterInfoLabel.Get()) info->SetText(CharacterText(id));
    if (engine::Label* page = _page.Get())
        page->SetText(std::to_string(id + 1) + " / " + std::to_string(UserData::CHARACTER_MAX));

    const bool owned = user->IsChUnlocked(id);
    const CharacterCardLook look = CharacterCardLook::For(owned, owned && user->nowCharacter() == id,
                                                          {_brownColor, _greenColor, _grayColor});
    if (engine::Sprite* back = _characterInfoBack.Get()) back->color = look.infoBack;
    if (engine::Label* info = _characterInfoLabel.Get()) info->color = look.infoText;
    if (engine::Button* select = _select.Get()) {
        // The resting colour shows whether or not the button takes taps.
        select->SetColor(engine::Button::State::Disabled, look.selectColor);
        select->SetColor(engine::Button::State::Hover, look.selectColor);
        select->SetColor(engine::Button::State::Pressed, Darker(look.selectColor));
        select->SetColor(engine::Button::State::Normal, look.selectColor);
        select->SetIsEnabled(look.selectEnabled);
        const auto& children = select->GetNode().Children();
        if (!children.empty())
            if (auto* caption = children.front()->GetComponent<engine::Label>())
                caption->SetText(std::string(look.selectText));
    }
    SetShown(_characterInfoNewIcon, look.newBadgeAllowed && !user->IsChPlayed(id));
    if (CharacterAnimationHelper* character = _character.Get()) {
        character->SetEnabled(look.animated);
        if (engine::Sprite* picture = character->GetNode().GetComponent<engine::Sprite>())
            picture->greyscale = look.greyscale;
    }
}

void Scene_Character::OnClick_Home() {
    if (mIsNowSummon) return;
    Play(EFFECT_ID::BUTTON_CLICK);
    if (SceneManager* flow = SceneManager::instance()) flow->LoadMenu(SceneName::Main);
}

void Scene_Character::OnClick_Left() {
    Play(EFFECT_ID::BUTTON_CLICK);
    mNowViewCharacter = std::max(0, mNowViewCharacter - 1);
    RefreshView();
}

void Scene_Character::OnClick_Right() {
    Play(EFFECT_ID::BUTTON_CLICK);
    mNowViewCharacter = std::min(CHARACTER_LAST, mNowViewCharacter + 1);
    RefreshView();
}

void Scene_Character::OnClick_Select() {
    UserData* user = UserData::instance();
    if (!user || !user->IsChUnlocked(mNowViewCharacter)) return;
    Play(EFFECT_ID::BUTTON_CLICK);
    user->SetNowCharacter(mNowViewCharacter);
    RefreshView();
    OpenText(GetWorld().GetServices().GetLocalization().Format(text_keys::kCommentSelect,
                                                               CharacterText(mNowViewCharacter)));
}

void Scene_Character::OnClick_Portal() {
    Play(EFFECT_ID::BUTTON_CLICK);
    const engine::Localization& texts = GetWorld().GetServices().GetLocalization();
    if (isFullSummon()) {
        OpenText(texts.Get(text_keys::kCommentFullSummon));
        return;
    }
    if (UI_Popup* popup = UI_Popup::instance())
        popup->OpenWithOkButton(texts.Format(text_keys::kCommentSummon, HardData::gotchaCoin()),
                                Callback::Of<&Scene_Character::Callback_OnClick_Portal>(this), {});
}

void Scene_Character::Callback_OnClick_Portal() {
    Play(EFFECT_ID::BUTTON_CLICK);
    ClosePopup();
    UserData* user = UserData::instance();
    if (user && user->Summon_NewHero(mAgainHero, mSummonHero)) {
        StartSequence(SummonShow());
        return;
    }
    OpenText(GetWorld().GetServices().GetLocalization().Get(text_keys::kCommentNoCoin));
}

void Scene_Character::Callback_NewHeroPopup() {
    ClosePopup();
    mAgainHero = false;
    SetShown(_portalButton, true);
    SetShown(_portalOpen, false);
    RefreshView();
    if (GameCenter* center = GameCenter::instance())
        center->CheckAndReportAchived(GameCenter::Achievement::FirstSummon);
}

engine::Node* Scene_Character::PortalChild(std::size_t index) const {
    engine::Node* open = _portalOpen.Get();
    if (!open || open->Children().size() <= index) return nullptr;
    return open->Children()[index].get();
}

void Scene_Character::SetPortalTurn(float seconds) {
    if (engine::Node* portal = PortalChild(kPortalPicture))
        if (auto* turn = portal->GetComponent<engine::TweenRotation>()) turn->duration = seconds;
}

// Runs after the profile has taken the coins and handed over the character.
engine::Sequence Scene_Character::SummonShow() {
    co_await engine::EndOfFrame();

    mIsNowSummon = true;
    SetShown(_portalButton, false);
    engine::Node* portal = PortalChild(kPortalPicture);
    SetShown(PortalChild(kPortalEffect), true);
    SetShown(portal, true);
    if (portal) {
        Replay(portal->GetComponent<engine::TweenPosition>());
        Replay(portal->GetComponent<engine::TweenScale>());
    }
    SetPortalTurn(PORTAL_TURN_START);
    SetShown(_portalOpen, true);
    co_await engine::Seconds(PORTAL_SPARK_SECONDS);

    SetShown(PortalChild(kPortalEffect), false);
    SetPortalTurn(PORTAL_TURN_SLOW);
    co_await engine::Seconds(PORTAL_SLOW_SECONDS);

    SetPortalTurn(PORTAL_TURN_FAST);
    co_await engine::Seconds(PORTAL_FAST_SECONDS);

    if (engine::TweenAlpha* flash = _whiteFront.Get()) {
        flash->GetNode().SetActive(true);
        Replay(flash);
    }
    co_await engine::Seconds(WHITE_FLASH_SECONDS);

    SetShown(PortalChild(kPortalPicture), false);
    Play(EFFECT_ID::OK);
    const std::string result = GetWorld().GetServices().GetLocalization().Format(text_keys::kCommentNewHero,
                                                                                 CharacterText(mSummonHero));
    mNowViewCharacter = mSummonHero;
    RefreshView();
    SetShown(_portalButton, false);
    SetShown(_portalOpen, true);
    if (engine::TweenScale* pop = _characterObjects.Get()) {
        pop->GetNode().SetActive(true);
        Replay(pop);
    }
    co_await engine::Seconds(RESULT_POP_SECONDS);

    if (UI_Popup* popup = UI_Popup::instance())
        popup->Open(result, Callback::Of<&Scene_Character::Callback_NewHeroPopup>(this));
    mIsNowSummon = false;
}

}  // namespace bunstack

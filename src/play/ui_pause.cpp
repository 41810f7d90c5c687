#include "play/ui_pause.hpp"

#include "engine/node.hpp"
#include "engine/ui/label.hpp"
#include "flow/backkey_manager.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "sound/sound_manager.hpp"

#include <string>

namespace bunstack {

namespace {

// Below this the first burger is still being built: nothing to score.
constexpr int kFirstScoredPlayScore = 2;

void PlayClick() {
    if (SoundManager* sound = SoundManager::instance()) sound->Play(EFFECT_ID::BUTTON_CLICK);
}

}  // namespace

void UI_Pause::Show() {
    if (mShown) return;
    mShown = true;
    GetNode().SetActive(true);
    RefreshView();
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RegisterBackkeyCallback(Callback::Of<&UI_Pause::OnClick_Restart>(this));
    if (setPlaying) setPlaying(false);
}

void UI_Pause::Hide() {
    if (!mShown) return;
    mShown = false;
    RemoveBackkey();
    GetNode().SetActive(false);
    if (setPlaying) setPlaying(true);
}

bool UI_Pause::IsShown() const {
    return mShown;
}

void UI_Pause::RefreshView() {
    const GM* game = GM::instance();
    if (engine::Label* score = _score.Get()) score->SetText(std::to_string(game ? game->playScore : 0));
}

void UI_Pause::OnClick_Restart() {
    PlayClick();
    Hide();
}

void UI_Pause::OnClick_Main() {
    PlayClick();
    SceneManager* flow = SceneManager::instance();
    if (!flow) return;
    const GM* game = GM::instance();
    const bool scored = game && game->mode == PlayMode::Play && game->playScore >= kFirstScoredPlayScore;
    flow->LoadMenu(scored ? SceneName::GameOver : SceneName::Main);
}

void UI_Pause::OnDisable() {
    if (!mShown) return;
    mShown = false;
    RemoveBackkey();
}

void UI_Pause::RemoveBackkey() {
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RemoveBackkeyCallback(Callback::Of<&UI_Pause::OnClick_Restart>(this));
}

}  // namespace bunstack

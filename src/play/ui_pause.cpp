/*
 * Shows and hides the pause panel and halts or resumes the play through setPlaying. Show and Hide
 * are a pair guarded by mShown, so a repeated call does nothing and the back-key handler is
 * registered once per opening. The resume button and the back key share OnClick_Restart, while
 * OnClick_Main loads another scene.
 */
#include "play/ui_pause.hpp"

#include "engine/node.hpp"
#include "engine/ui/label.hpp"
#include "flow/backkey_manager.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "sound/play_effect.hpp"

#include <string>

namespace bunstack {

namespace {

// Below this the first burger is still being built: nothing to score.
constexpr int kFirstScoredPlayScore = 2;

}  // namespace

void UI_Pause::Awake() {
    RequireWiring(*this);
}

void UI_Pause::CheckWiring() const {
    WiringCheck(*this).Need(BUNSTACK_WIRED(_score)).Done();
}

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
    // Cleared before the node is switched off, so an OnDisable that follows finds nothing left to
    // undo.
    mShown = false;
    RemoveBackkey();
    GetNode().SetActive(false);
    if (setPlaying) setPlaying(true);
}

bool UI_Pause::IsShown() const {
    return mShown;
}

void UI_Pause::RefreshView() {
    _score->SetText(std::to_string(GM::Required().playScore));
}

void UI_Pause::OnClick_Restart() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    Hide();
}

void UI_Pause::OnClick_Main() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    const GM& game = GM::Required();
    // In Play mode a score of 1 goes to the main menu and 2 goes to the game-over scene; other
    // modes skip the game-over scene.
    const bool scored = game.mode == PlayMode::Play && game.playScore >= kFirstScoredPlayScore;
    SceneManager::Required().LoadMenu(scored ? SceneName::GameOver : SceneName::Main);
}

// Unlike Hide, this drops the back-key handler without telling setPlaying to resume.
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

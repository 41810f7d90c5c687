#include "results/showcase_replay.hpp"

#include "engine/component.hpp"
#include "engine/sequence.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "results/scene_make_complete.hpp"

namespace bunstack {

namespace {

engine::Sequence Loading_Showcase(ReplayBurger burger) {
    co_await engine::EndOfFrame();
    co_await engine::Until{[&burger] { return PlayShowcaseReplay(burger); }, SHOWCASE_REPLAY_POLL};
}

}  // namespace

void StartShowcaseReplay(engine::Component& caller, PlayMode mode, const ReplayBurger& burger) {
    GM::Required().mode = mode;
    SceneManager::Required().LoadScene(SceneName::MakeComplete);
    caller.StartSequence("Loading_Showcase", Loading_Showcase(burger));
}

bool PlayShowcaseReplay(const ReplayBurger& burger) {
    Scene_MakeComplete* showcase = Scene_MakeComplete::instance();
    if (!showcase) return false;  // its scene is still on its way
    const int length = static_cast<int>(burger.burgerInfo.size());
    // The best burger shows the score it was made at; a saved one its height.
    const bool best = GM::Required().mode == PlayMode::BestBurgerView;
    showcase->Play(best ? burger.stage : length, length, burger.burgerInfo, burger.character, Callback{});
    return true;
}

}  // namespace bunstack

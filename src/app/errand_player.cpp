/*
 * Runs errands between the autoplay player's games: summoning a character, or making, playing and
 * saving a custom burger. Each frame Act gets the first turn, and the autoplay player acts when it
 * returns false; both share one finger. A board seen outside an errand makes one due, and
 * StartWhenDue picks it in the lobby or at game over. Summon and SaveBurger keep no step number:
 * they work out the next press from the screen now shown and a few flags, until Finish clears the
 * errand.
 */
#include "app/errand_player.hpp"

#include "app/autoplay_player.hpp"
#include "app/finger.hpp"
#include "characters/scene_character.hpp"
#include "custom/make_burger_stack.hpp"
#include "custom/scene_make_my_burger.hpp"
#include "custom/ui_pick_tile.hpp"
#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "engine/world_watch.hpp"
#include "menus/scene_main.hpp"
#include "results/myburger_end.hpp"
#include "results/scene_game_over.hpp"
#include "results/scene_make_complete.hpp"

namespace bunstack {

namespace {

using Moment = Sight::Moment;

constexpr int kHoldFrames = 2;
// Seconds the screen gets to answer before the errand looks for its next press.
constexpr float kAfterPress = 0.6f;

// A missing screen and an inactive one both come back as null, so callers need only one test.
template <typename Screen>
Screen* Live(engine::WorldWatch<Screen>& watch) {
    Screen* screen = watch.Get();
    return screen && screen->IsActiveAndEnabled() ? screen : nullptr;
}

bool Shown(const engine::Node* node) {
    return node && node->ActiveInHierarchy();
}

// The moments the autoplay player answers even in the middle of an errand:
// the custom burger's game and whatever covers the screen.
bool PlayersMoment(Moment moment) {
    return moment == Moment::Cover || moment == Moment::Tiles || moment == Moment::ContinueOffer ||
           moment == Moment::Resume || moment == Moment::GameClear;
}

}  // namespace

// The screens the errands press on, each watched instead of searched for.
struct ErrandPlayer::Screens {
    explicit Screens(const engine::World& world)
        : lobby(world), gameOver(world), character(world), editor(world) {}

    engine::WorldWatch<Scene_Main> lobby;
    engine::WorldWatch<Scene_GameOver> gameOver;
    engine::WorldWatch<Scene_Character> character;
    engine::WorldWatch<Scene_MakeMyBurger> editor;
};

ErrandPlayer::ErrandPlayer(engine::World& world, PlayerView& view, Finger& finger, AutoplayPlayer& player)
    : mWorld(world),
      mView(view),
      mFinger(finger),
      mPlayer(player),
      mScreens(std::make_unique<Screens>(world)) {}

ErrandPlayer::~ErrandPlayer() = default;

// Any moment but Lobby is taken as game over, so call it for those two only. The result may be
// null, which Press accepts.
const engine::Node* ErrandPlayer::ScreenNode(Moment moment) {
    if (moment == Moment::Lobby) {
        const auto* lobby = Live(mScreens->lobby);
        return lobby ? &lobby->GetNode() : nullptr;
    }
    const auto* over = Live(mScreens->gameOver);
    return over ? &over->GetNode() : nullptr;
}

void ErrandPlayer::BeforeFrame(float) {
    // The player's Act is called, not its BeforeFrame, which would advance the shared finger a
    // second time in the same frame.
    if (!Act()) mPlayer.Act();
    mFinger.BeforeFrame();
}

bool ErrandPlayer::Act() {
    // During a gesture nothing new is queued; the result still tells whose turn it is.
    if (mFinger.Busy()) return mErrand != Errand::None;
    const Sight sight = mView.Look();
    const double now = mWorld.Time();
    // Boards inside an errand do not count, so the custom burger's own game does not make another
    // errand due.
    if (sight.moment == Moment::Tiles && mErrand == Errand::None) mDue = true;
    if (mErrand == Errand::None) {
        StartWhenDue(sight);
        if (mErrand == Errand::None) return false;
    }
    // Measured from the last press or the last turn given to the autoplay player, so a long custom
    // game is not taken for a stuck step.
    if (now - mStepSince > STUCK_SECONDS) {
        Finish("given up: a step did not move on");
        return false;
    }
    if (!PlayersMoment(sight.moment)) {
        // True while waiting: the errand keeps its turn, or the autoplay player would press on the
        // same screen.
        if (now < mActAt) return true;
        if (mErrand == Errand::Summon ? Summon(sight) : SaveBurger(sight)) return true;
    }
    mStepSince = now;  // the autoplay player's turn moves the errand on
    return false;
}

void ErrandPlayer::StartWhenDue(const Sight& sight) {
    if (!mDue || (sight.moment != Moment::Lobby && sight.moment != Moment::GameOver)) return;
    const UserData* user = UserData::instance();
    // The errand stays due and is tried again next frame.
    if (!user) return;
    const bool canSummon = user->coin() >= HardData::gotchaCoin() && !Scene_Character::isFullSummon();
    const bool canSave = user->bestScore() >= HardData::unlockMyBurgerScore;
    // Taking turns, each when the profile allows it.
    const Errand order[] = {mNext, mNext == Errand::Summon ? Errand::SaveBurger : Errand::Summon};
    // If mNext is Summon but the coins are short and the best score is enough, SaveBurger starts
    // and mNext stays Summon for the next time.
    for (const Errand errand : order) {
        if ((errand == Errand::Summon && canSummon) || (errand == Errand::SaveBurger && canSave)) {
            mErrand = errand;
            mNext = errand == Errand::Summon ? Errand::SaveBurger : Errand::Summon;
            mPressedOk = false;
            mShown = false;
            mStepSince = mWorld.Time();
            return;
        }
    }
    // Neither is possible now, so wait until another board has been seen.
    mDue = false;
}

bool ErrandPlayer::Summon(const Sight& sight) {
    const UserData* user = UserData::instance();
    Scene_Character* screen = Live(mScreens->character);
    if (!user) return false;
    switch (sight.moment) {
        case Moment::Lobby:
        case Moment::GameOver:
            // Back on a starting screen after the summon question was answered: the round trip is
            // complete.
            if (mPressedOk) {
                Finish("summon");
                return false;
            }
            Press(ScreenNode(sight.moment), "CharacterButton");
            return true;
        case Moment::Popup:
            if (screen && sight.primary) {
                // The summon question: from the first press on it may be paid.
                if (!mPressedOk)
                    engine::LogInfo("errands: summon: {} coins, character {} selected", user->coin(),
                                    user->nowCharacter());
                mPressedOk = true;
                Press(sight.primary);
            } else {
                // A popup without a primary button after the answer; mShown keeps the summon from
                // being logged again on later frames.
                if (screen && mPressedOk && !mShown && user->nowCharacter() != 0 &&
                    screen->SummonHero() >= 0) {
                    engine::LogInfo("errands: summon shown: character {}", user->nowCharacter());
                    mShown = true;
                }
                Press(sight.secondary);
            }
            return true;
        default:
            break;
    }
    if (!screen) return true;  // on its way
    // Hold the turn without pressing while the summon runs.
    if (screen->IsNowSummon()) return true;
    const engine::Node* node = &screen->GetNode();
    // After the answer only the way home is left. Before it, character 0 must be selected: step
    // left until it is in view, select it, then press the portal.
    if (mPressedOk) {
        Press(node, "HomeButton");
    } else if (user->nowCharacter() != 0) {
        Press(node, screen->NowViewCharacter() != 0 ? "LeftButton" : "SelectButton");
    } else {
        Press(node, "PortalButton");
    }
    return true;
}

bool ErrandPlayer::SaveBurger(const Sight& sight) {
    UserData* user = UserData::instance();
    if (!user) return false;
    // Tested before the moment, because the end panel decides the step whatever the view reports.
    // An open form is saved first; otherwise RegisterOk means saved, and without it the form still
    // has to be opened.
    if (const Scene_MakeComplete* showcase = Scene_MakeComplete::instance();
        showcase && Shown(showcase->_myburgerEnd.Get())) {
        const engine::Node* end = showcase->_myburgerEnd.Get();
        const auto* panel = end->GetComponent<Myburger_End>();
        const engine::Node* form = panel ? panel->_uiRegister.Get() : nullptr;
        if (Shown(form)) {
            if (!mPressedOk)
                engine::LogInfo("errands: saving a burger: {} saved", user->replayMyBurger().size());
            mPressedOk = true;
            Press(form, "SaveButton");
        } else if (Shown(PlayerView::FindShown(*end, "RegisterOk"))) {
            engine::LogInfo("errands: burger saved");
            Press(end, "HomeButton");
            // Ends once the way home is pressed; the autoplay player takes over from the next
            // frame.
            Finish("burger saved");
        } else {
            Press(end, "RegisterButton");
        }
        return true;
    }
    switch (sight.moment) {
        case Moment::Lobby:
            Press(ScreenNode(sight.moment), "MyBurgerButton");
            return true;
        case Moment::GameOver:
            // A lost custom game also leads here: the errand is still set, so it goes home and
            // starts over from the lobby.
            Press(ScreenNode(sight.moment), "HomeButton");
            return true;
        case Moment::Popup:
            Press(sight.secondary);
            return true;
        case Moment::Waiting:
            // False hands over the turn and restarts the stuck clock, so a long intro does not end
            // the errand.
            return false;  // the custom burger's intro and showcase
        default:
            break;
    }
    const Scene_MakeMyBurger* editor = Live(mScreens->editor);
    if (!editor) return true;  // on its way
    const UI_PickTile* picker = editor->_uiPickTile.Get();
    const MakeBurgerStack* stack = editor->_makeBurgerStack.Get();
    // One layer is enough: an open picker is confirmed, and once the stack index reaches 1 the
    // burger is made. Until then the first usable tile is pressed.
    if (picker && picker->GetNode().ActiveInHierarchy()) {
        Press(&picker->GetNode(), "SelectButton");
    } else if (stack && stack->nowStackIndex() >= 1) {
        Press(&editor->GetNode(), "MakeButton");
    } else {
        for (const engine::Ref<engine::Button>& tile : editor->_tile) {
            const engine::Button* button = tile.Get();
            // This guards the front() below, which needs at least one child.
            if (!button || button->GetNode().Children().empty()) continue;
            if (!button->GetNode().Children().front()->ActiveSelf()) continue;  // not met yet
            Press(PlayerView::CentreOf(button->GetNode()));
            break;
        }
    }
    return true;
}

void ErrandPlayer::Finish(const char* what) {
    engine::LogDebug("errands: done ({})", what);
    mErrand = Errand::None;
    // A new errand has to wait for another board, even after one that was given up.
    mDue = false;
    mPressedOk = false;
}

void ErrandPlayer::Press(const engine::Node* under, const char* name) {
    const engine::Node* button = under ? PlayerView::FindShown(*under, name) : nullptr;
    // A missing or hidden button leaves both clocks alone, so it is looked for every frame until
    // the stuck limit.
    if (button) Press(PlayerView::CentreOf(*button));
}

void ErrandPlayer::Press(std::optional<engine::Vec2> at) {
    if (!at) return;  // not shown yet: look again next frame
    mFinger.Tap(*at, kHoldFrames);
    mActAt = mWorld.Time() + kAfterPress;
    // A press counts as progress, even if the screen does not react to it.
    mStepSince = mWorld.Time();
}

}  // namespace bunstack

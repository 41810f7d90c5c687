/*
 * Turns the live node tree into a Sight: one moment, and the points where its buttons or tiles
 * are. Look asks from the front of the screen to the back, and the first thing found up decides
 * the whole answer, so whatever lies behind it is not reported. The watches in Screens supply the
 * components, FindShown finds a button by its node name and CentreOf gives the point to press. A
 * moment can be reported with its points empty, when the button is not shown, so callers must test
 * them.
 */
#include "app/player_view.hpp"

#include "core/text_keys.hpp"
#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"
#include "engine/world_watch.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_exit.hpp"
#include "menus/ui_popup.hpp"
#include "platform/ads/house_ad_stage.hpp"
#include "platform/gameservices/game_services_screens.hpp"
#include "play/play_model.hpp"
#include "play/scene_play.hpp"
#include "play/ui_continue.hpp"
#include "play/ui_pause.hpp"
#include "play/ui_tile.hpp"
#include "results/scene_game_over.hpp"
#include "services/ads_manager.hpp"
#include "startup/loading_screen.hpp"

namespace bunstack {

namespace {

using Moment = Sight::Moment;

// Empty both when there is no node to search and when the named one is not active below it.
std::optional<engine::Vec2> ShownCentre(const engine::Node* under, std::string_view name) {
    if (!under) return std::nullopt;
    const engine::Node* node = PlayerView::FindShown(*under, name);
    if (!node) return std::nullopt;
    return PlayerView::CentreOf(*node);
}

bool Shown(const engine::Ref<engine::Node>& ref) {
    const engine::Node* node = ref.Get();
    return node && node->ActiveInHierarchy();
}

// Shown and running: the screen takes part in the game now.
template <typename Screen>
Screen* Live(engine::WorldWatch<Screen>& watch) {
    Screen* screen = watch.Get();
    return screen && screen->IsActiveAndEnabled() ? screen : nullptr;
}

// Sorts the pressable tiles by whether their index is the one the model expects. With index 3
// expected and tiles 1, 3 and 5 pressable, the middle one becomes expectedTile and the other two
// go to otherTiles. If two tiles carry the expected index, the later one in the list is kept.
void LookAtBoard(Scene_Play& play, Sight& sight) {
    const PlayModel* model = play.Model();
    // Without a model the moment stays Tiles, but no tile is given.
    if (!model) return;
    const int expected = model->matchTileIndex();
    for (const engine::Ref<UI_Tile>& ref : play._tiles) {
        const UI_Tile* tile = ref.Get();
        if (!tile || !tile->IsPressable()) continue;
        // The button's node is the target when the tile has one; the tile's own node stands in for
        // it otherwise.
        const engine::Node& node = tile->_button ? tile->_button.Get()->GetNode() : tile->GetNode();
        const engine::Vec2 at = PlayerView::CentreOf(node);
        if (tile->index == expected)
            sight.expectedTile = at;
        else
            sight.otherTiles.push_back(at);
    }
    sight.burger = play.playScore();
    sight.layer = model->nowMatchIndex();
}

// Panels are tested before isNowPlaying, so an open panel hides the board from the player even if
// play counts as running. With no panel up and no play, the Sight goes back as built, which means
// Waiting.
Sight LookAtPlay(Scene_Play& play) {
    Sight sight;
    if (Shown(play._uiContinue)) {
        sight.moment = Moment::ContinueOffer;
        const engine::Node* panel = play._uiContinue.Get();
        sight.primary = ShownCentre(panel, "WatchButton");
        sight.secondary = ShownCentre(panel, "CloseButton");
        // With no ads manager videoReady keeps its default, false.
        if (AdsManager* ads = AdsManager::instance()) sight.videoReady = ads->IsVideoAdAvaliable();
        return sight;
    }
    if (Shown(play._uiRestart)) {
        sight.moment = Moment::Resume;
        sight.primary = ShownCentre(play._uiRestart.Get(), "ResumeButton");
        return sight;
    }
    if (const UI_Pause* pause = play._uiPause.Get(); pause && pause->IsShown()) {
        sight.moment = Moment::Resume;
        sight.primary = ShownCentre(&pause->GetNode(), "ResumeButton");
        return sight;
    }
    if (Shown(play._gameClear)) {
        sight.moment = Moment::GameClear;
        sight.primary = ShownCentre(play._gameClear.Get(), "LeaveButton");
        return sight;
    }
    if (play.isNowPlaying()) {
        sight.moment = Moment::Tiles;
        LookAtBoard(play, sight);
    }
    return sight;
}

}  // namespace

// Defined here so that the header needs none of the screens' own headers.
struct PlayerView::Screens {
    explicit Screens(const engine::World& world)
        : loading(world),
          ads(world),
          services(world),
          popup(world),
          exit(world),
          play(world),
          over(world),
          lobby(world) {}

    engine::WorldWatch<LoadingScreen> loading;
    engine::WorldWatch<platform::HouseAdStage> ads;
    engine::WorldWatch<platform::GameServicesScreens> services;
    engine::WorldWatch<UI_Popup> popup;
    engine::WorldWatch<UI_Exit> exit;
    engine::WorldWatch<Scene_Play> play;
    engine::WorldWatch<Scene_GameOver> over;
    engine::WorldWatch<Scene_Main> lobby;
};

PlayerView::PlayerView(const engine::World& world)
    : mWorld(world), mScreens(std::make_unique<Screens>(world)) {}

// Defaulted here because unique_ptr needs the complete Screens type to delete it.
PlayerView::~PlayerView() = default;

// A full-screen advert or services screen: its close button once it shows.
std::optional<Sight> PlayerView::LookAtCovers() {
    const engine::Node* cover = nullptr;
    // If an advert and a services screen are up together, the advert is the one reported.
    if (const auto* ads = mScreens->ads.Get(); ads && ads->IsCovering())
        cover = &ads->GetNode();
    else if (const auto* services = mScreens->services.Get(); services && services->IsShowing())
        cover = &services->GetNode();
    if (!cover) return std::nullopt;
    Sight sight;
    sight.moment = Moment::Cover;
    sight.primary = ShownCentre(cover, "Close");
    return sight;
}

std::optional<Sight> PlayerView::LookAtDialogs() {
    if (const auto* popup = mScreens->popup.Get()) {
        // The dialog with an OK button is tried first and wins if both types are shown.
        for (const auto type : {POPUP_TYPE::TextWithOkButton, POPUP_TYPE::TextOnly}) {
            if (!popup->IsShown(type)) continue;
            // The enum's value is also the index into _popup, so the two orders must stay in step.
            // An empty slot falls back to searching the whole popup.
            const engine::Ref<engine::Panel>& panel = popup->_popup[static_cast<std::size_t>(type)];
            const engine::Node* node = panel ? &panel.Get()->GetNode() : &popup->GetNode();
            Sight sight;
            sight.moment = Moment::Popup;
            if (type == POPUP_TYPE::TextWithOkButton) {
                sight.primary = ShownCentre(node, "OkButton");
                const engine::Label* label = popup->_labelTextWithOkButton.Get();
                // The guide offer is recognised by its text alone, compared with the localised
                // string, so the label must hold exactly that text in the language now set.
                sight.skipGuide = label && label->Text() == mWorld.GetServices().GetLocalization().Get(
                                                                text_keys::kCommentSkipGuide);
            }
            sight.secondary = ShownCentre(node, "CloseButton");
            return sight;
        }
    }
    if (const auto* exit = mScreens->exit.Get(); exit && exit->IsShown()) {
        Sight sight;
        sight.moment = Moment::ExitQuestion;
        sight.primary = ShownCentre(&exit->GetNode(), "YesButton");
        sight.secondary = ShownCentre(&exit->GetNode(), "NoButton");
        return sight;
    }
    return std::nullopt;
}

engine::Vec2 PlayerView::CentreOf(const engine::Node& node) {
    if (const auto* widget = node.GetComponent<engine::Widget>()) {
        engine::Vec2 corners[4];
        widget->WorldCorners(corners);
        // Corners 0 and 2 are taken as opposite ones, so their average is the centre, also for a
        // rotated widget. Corners at (10, 20) and (50, 40) give (30, 30).
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    return node.WorldPosition();
}

// Depth first, in child order: a match deep under an earlier child is returned before a direct
// child that comes later. The node passed in is not tested itself.
const engine::Node* PlayerView::FindShown(const engine::Node& under, std::string_view name) {
    for (const auto& child : under.Children()) {
        // An inactive child is skipped with its whole subtree, as nothing below it can be active
        // in the hierarchy.
        if (!child->ActiveInHierarchy()) continue;
        if (child->Name() == name) return child.get();
        if (const engine::Node* found = FindShown(*child, name)) return found;
    }
    return nullptr;
}

Sight PlayerView::Look() {
    // The empty Sight says Waiting, not Unknown.
    if (mScreens->loading.Get()) return {};  // it takes every tap until it has faded
    if (auto covered = LookAtCovers()) return *covered;
    if (auto dialog = LookAtDialogs()) return *dialog;
    if (auto* play = Live(mScreens->play)) return LookAtPlay(*play);
    Sight sight;
    if (const auto* over = Live(mScreens->over)) {
        sight.moment = Moment::GameOver;
        sight.primary = ShownCentre(&over->GetNode(), "PlayButton");
    } else if (const auto* lobby = Live(mScreens->lobby)) {
        sight.moment = Moment::Lobby;
        sight.primary = ShownCentre(&lobby->GetNode(), "PlayButton");
    } else {
        // Also while a screen is loading; the player gives it time before acting.
        sight.moment = Moment::Unknown;
    }
    return sight;
}

}  // namespace bunstack

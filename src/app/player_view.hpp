#pragma once

#include "engine/math.hpp"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace bunstack {

// What the built-in player sees on the screen: which moment of the game is
// up and where (in canvas points) the buttons and tiles that matter for it
// are. It reads the game's components and touches none of them.
struct Sight {
    enum class Moment {
        Waiting,        // intro, banners, showcase, loading: nothing to press
        Cover,          // a full-screen advert or services screen
        Popup,          // the message dialog
        ExitQuestion,   // the quit confirmation
        Tiles,          // the time runs and the board takes presses
        ContinueOffer,  // the time ran out: a video buys a continue
        Resume,         // after a continue, or the pause panel
        GameClear,      // the banner after the last possible burger
        GameOver,       // the game over screen
        Lobby,          // the lobby
        Unknown,        // a screen the player has no plan for
    };

    Moment moment = Moment::Waiting;
    std::optional<engine::Vec2> primary;    // close, OK, Play, watch, resume, leave
    std::optional<engine::Vec2> secondary;  // the dialog's close or no, the continue's decline
    bool videoReady = false;                // a rewarded video can be shown now
    bool skipGuide = false;                 // the popup offers to skip the showcase

    // Tiles: the tile showing the expected layer and the other pressable ones.
    std::optional<engine::Vec2> expectedTile;
    std::vector<engine::Vec2> otherTiles;
    int burger = 0;  // the burger's ordinal in the game
    int layer = 0;   // the layer expected next
};

// Reads the screen for the built-in players. It keeps a handle to each
// screen it looks at instead of searching the world every frame.
class PlayerView {
public:
    explicit PlayerView(const engine::World& world);
    ~PlayerView();
    PlayerView(const PlayerView&) = delete;
    PlayerView& operator=(const PlayerView&) = delete;

    Sight Look();

    // The centre of the node's widget (its position when it has none).
    static engine::Vec2 CentreOf(const engine::Node& node);
    // The first node of that name below `under`, active in the hierarchy.
    static const engine::Node* FindShown(const engine::Node& under, std::string_view name);

private:
    struct Screens;

    std::optional<Sight> LookAtCovers();
    std::optional<Sight> LookAtDialogs();

    const engine::World& mWorld;
    std::unique_ptr<Screens> mScreens;
};

}  // namespace bunstack

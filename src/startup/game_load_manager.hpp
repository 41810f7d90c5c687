#pragma once

#include "engine/component.hpp"
#include "engine/sequence.hpp"

#include <string>

namespace bunstack {

// The boot loader: at the end of the boot scene's first frame it loads the
// player profile and then opens the main scene in place of the boot scene.
class GameLoadManager : public engine::Component {
public:
    // The main scene's name; scene content. Empty leaves the game in the boot scene.
    std::string _scene;

protected:
    void Start() override;

private:
    engine::Sequence LoadGame();
};

}  // namespace bunstack

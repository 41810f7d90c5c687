#pragma once

namespace engine {
class Scene;
}

namespace bunstack {

// The lobby scene (SceneName::Main): its screen, the menu panel and the
// editor's unlock guide, wired to their controllers.
class LobbyScene {
public:
    static constexpr int SCREEN_DEPTH = 0;
    static constexpr int BACKDROP_DEPTH = -100;
    static constexpr int MENU_DEPTH = 500;
    static constexpr int GUIDE_DEPTH = 600;

    static void Build(engine::Scene& scene);
};

}  // namespace bunstack

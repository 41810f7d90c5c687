#pragma once

#include "core/burger_info.hpp"
#include "core/food_type.hpp"
#include "core/ingredient_catalogue.hpp"
#include "core/play_mode.hpp"
#include "core/singleton.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Atlas;
}

namespace bunstack {

// The game state the screens hand each other across menu changes: the play
// mode, the burger to play or just completed, the running score, the number
// of ingredients per category, lobby flags and the coins-for-video timer.
// One lives in the main scene for the whole run.
class GM : public engine::Component, public Singleton<GM> {
public:
    static constexpr int GRADE_LENGTH = INGREDIENT_GRADES;
    static constexpr float adsCoinTimer = 180.0f;
    static constexpr float BGM_VOLUME = 0.5f;

    // Scene content: atlas names (one per character; the stack pictures),
    // the colour of disabled buttons and the music file.
    std::vector<std::string> _characterAtlas;
    std::string _hamburgerStack;
    engine::Color _disableColor;
    std::string _bgm;

    PlayMode mode = PlayMode::Main;
    Burger burger;
    int burgerLength = 0;
    int playScore = 0;
    std::array<int, FOOD_TYPE_COUNT> foodIndexLength{};
    bool isMainAdsPopup = false;
    bool isCoinClicked = false;
    bool isFailedMakeMyBurger = false;

    float dropAdsTimer() const { return mDropAdsTimer; }
    void SetDropAdsTimer(float seconds) { mDropAdsTimer = seconds; }
    bool isDropAdsReady() const { return mDropAdsTimer > adsCoinTimer; }

    // Counts each category's stack pictures in _hamburgerStack.
    void Init_foodIndexLength();
    // Per category, the number of consecutive "Hamburger_{type}_{i}_Stack"
    // pictures from i = 0: a gap ends the count. All zeros without an atlas.
    static std::array<int, FOOD_TYPE_COUNT> CountStackPictures(const engine::Atlas* stack);

protected:
    void Awake() override;
    // Log, screen sleep, ingredient counts, then the music.
    void Start() override;
    void Update(float dt) override;

private:
    void StartMusic();

    float mDropAdsTimer = 0.0f;
};

}  // namespace bunstack

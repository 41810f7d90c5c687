/*
 * Sets up run-wide state in two steps: Awake registers the instance and hands out two callbacks,
 * then Start counts the ingredient pictures and starts the music. After that Update only advances
 * the drop-ads timer. The callbacks look GM up on each call instead of capturing it, so without an
 * instance they fall back to Main and to default counts.
 */
#include "flow/gm.hpp"

#include "core/food_names.hpp"
#include "data/hard_data.hpp"
#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/atlases.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "flow/boot_guard.hpp"
#include "services/game_center.hpp"
#include "sound/sound_manager.hpp"

namespace bunstack {

std::array<int, FOOD_TYPE_COUNT> GM::CountStackPictures(const engine::Atlas* stack) {
    std::array<int, FOOD_TYPE_COUNT> counts{};
    if (!stack) return counts;
    for (FOOD_TYPE type : ALL_FOOD_TYPES) {
        // i stops at the first missing index, which is also the count: pictures 0, 1 and 3 give 2.
        int i = 0;
        while (stack->Has(FoodPictureName(type, i, FOODVIEW_TYPE::Stack))) ++i;
        counts[static_cast<std::size_t>(ToInt(type))] = i;
    }
    return counts;
}

void GM::Awake() {
    BootGuard::Check(*this);
    // When registration fails, the providers below are left as they were.
    if (!RegisterOrDestroy(*this)) return;
    // The tables' mode-dependent look-ups follow the play mode from now on.
    if (HardData* tables = HardData::instance()) {
        tables->SetModeProvider([] {
            const GM* gm = GM::instance();
            return gm ? gm->mode : PlayMode::Main;
        });
    }
    // The food-book achievement is measured against the ingredients counted in Start.
    if (GameCenter* services = GameCenter::instance()) {
        // Read at call time: the counts stay zero until Init_foodIndexLength has run.
        services->SetFoodCounts([] {
            const GM* gm = GM::instance();
            return gm ? gm->foodIndexLength : FoodBookGoal::Counts{};
        });
    }
}

void GM::Start() {
    const engine::Services& services = GetWorld().GetServices();
    if (engine::Platform* platform = services.platform) {
        engine::SetLogEnabled(platform->IsDevelopmentBuild());
        platform->SetKeepAwake(true);
    }
    Init_foodIndexLength();
    StartMusic();
}

void GM::Update(float dt) {
    // The timer stops growing once it is past adsCoinTimer; exactly 180 is not ready yet. It runs
    // again after SetDropAdsTimer puts it back to 180 or less.
    if (!isDropAdsReady()) mDropAdsTimer += dt;
}

void GM::Init_foodIndexLength() {
    const engine::Atlases* atlases = GetWorld().GetServices().atlases;
    foodIndexLength = CountStackPictures(atlases ? atlases->Find(_hamburgerStack) : nullptr);
    if (!atlases || !atlases->Has(_hamburgerStack))
        engine::LogWarning("GM: no atlas '{}'; every category counts 0 ingredients", _hamburgerStack);
}

void GM::StartMusic() {
    SoundManager* sound = SoundManager::instance();
    engine::Audio* audio = GetWorld().GetServices().audio;
    // No sound manager, no audio or an empty file name means no music.
    if (!sound || !audio || _bgm.empty()) return;
    // Streamed at its own rate: nothing long is decoded or resampled at start-up.
    sound->CreatBgm(audio->LoadMusicAsync(_bgm), BGM_VOLUME);
}

}  // namespace bunstack

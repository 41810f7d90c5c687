/*
 * Builds the profile over the world's stores when the component awakes and keeps both alive across
 * scenes.
 */
#include "data/user_data_component.hpp"

#include "core/persistent.hpp"
#include "data/ui_save_notice.hpp"
#include "engine/world.hpp"
#include "platform/masking/guarded_prefs.hpp"

#include <utility>

namespace bunstack {

UserDataComponent::UserDataComponent(std::vector<std::uint8_t> guardKey) : mGuardKey(std::move(guardKey)) {}

UserDataComponent::~UserDataComponent() = default;

void UserDataComponent::Awake() {
    // A duplicate stops here, before it opens a store, so its Profile() stays null.
    if (!RegisterOrDestroy(*this)) return;
    KeepAcrossScenes(*this);
    const engine::Services& services = GetWorld().GetServices();
    // Made before the profile, which is built on it.
    mGuarded = std::make_unique<platform::GuardedPrefs>(services.GetPrefs(), mGuardKey);
    mProfile = std::make_unique<UserData>(services.GetPrefs(), *mGuarded, services.GetRandom());
    UI_SaveNotice::Ensure(GetWorld());
}

}  // namespace bunstack

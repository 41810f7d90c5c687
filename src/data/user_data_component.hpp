#pragma once

#include "core/singleton.hpp"
#include "data/user_data.hpp"
#include "engine/component.hpp"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class GuardedPrefs;
}

namespace bunstack {

// The boot scene's persistent holder of the player profile. It opens the
// guarded store over the world's preference store with the deployment's guard
// key (deployment.json member GUARD_KEY_POINTER) when it awakes, and puts up
// the notice that tells the player when their progress cannot be saved.
class UserDataComponent : public engine::Component, public Singleton<UserDataComponent> {
public:
    static constexpr std::string_view GUARD_KEY_POINTER = "/guard_key";

    explicit UserDataComponent(std::vector<std::uint8_t> guardKey);
    ~UserDataComponent() override;

    // Null until the component has awoken as the registered instance.
    UserData* Profile() const { return mProfile.get(); }

protected:
    void Awake() override;

private:
    std::vector<std::uint8_t> mGuardKey;
    std::unique_ptr<platform::GuardedPrefs> mGuarded;
    std::unique_ptr<UserData> mProfile;
};

}  // namespace bunstack

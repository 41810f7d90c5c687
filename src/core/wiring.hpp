#pragma once

#include "engine/ref.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

namespace bunstack {

// A component whose fields a scene builder sets (`_tiles`, `_matchTile`, ...).
// It checks them in Awake, so a builder that forgets one stops the component
// with an error naming the field instead of leaving a dead button; the wiring
// test runs the check on every such component of every scene.
class Wired {
public:
    // Throws std::logic_error naming each field the builder left empty.
    virtual void CheckWiring() const = 0;

protected:
    Wired() = default;
    Wired(const Wired&) = default;
    Wired& operator=(const Wired&) = default;
    ~Wired() = default;

    // For Awake: CheckWiring, and when it fails `self` is switched off before
    // the error goes on to the log, so it never runs with an empty field.
    void RequireWiring(engine::Component& self) const;
};

// Collects the fields a CheckWiring finds empty and throws at Done():
//   WiringCheck(*this).Need(BUNSTACK_WIRED(_matchTile)).Need(BUNSTACK_WIRED(_tiles)).Done();
// A list of handles must hold at least one, and every one of them set.
class WiringCheck {
public:
    explicit WiringCheck(const engine::Component& owner) : mOwner(owner) {}

    template <typename T>
    WiringCheck& Need(std::string_view name, const engine::Ref<T>& field) {
        if (!field) mMissing.emplace_back(name);
        return *this;
    }

    template <typename T>
    WiringCheck& Need(std::string_view name, const std::vector<engine::Ref<T>>& fields) {
        return NeedEach(name, fields.data(), fields.size());
    }

    template <typename T, std::size_t N>
    WiringCheck& Need(std::string_view name, const std::array<engine::Ref<T>, N>& fields) {
        return NeedEach(name, fields.data(), N);
    }

    // A condition on the wiring that a handle alone does not show ("_uiContinue
    // carries the continue panel"); false names it missing.
    WiringCheck& Need(std::string_view name, bool wired) {
        if (!wired) mMissing.emplace_back(name);
        return *this;
    }

    // Throws std::logic_error "<type> on '<path>' is not wired: _a, _b[2]".
    void Done() const;

private:
    template <typename T>
    WiringCheck& NeedEach(std::string_view name, const engine::Ref<T>* fields, std::size_t count) {
        if (count == 0) mMissing.emplace_back(std::string(name) + " (none)");
        for (std::size_t i = 0; i < count; ++i) {
            if (!fields[i]) mMissing.push_back(std::string(name) + "[" + std::to_string(i) + "]");
        }
        return *this;
    }

    const engine::Component& mOwner;
    std::vector<std::string> mMissing;
};

// The field's name and the field, for WiringCheck::Need.
#define BUNSTACK_WIRED(field) #field, field

}  // namespace bunstack

#pragma once

#include "core/callbacks.hpp"
#include "core/singleton.hpp"
#include "engine/component.hpp"

#include <cstddef>
#include <vector>

namespace bunstack {

// The device back key acts on whatever opened last: screens, panels and
// dialogs push a handler when shown and take it off when hidden, and a back
// key runs only the handler on top. Lives in the main scene for the whole run.
class BackkeyManager : public engine::Component, public Singleton<BackkeyManager> {
public:
    // Appends; the same handler may be on the stack more than once.
    void RegisterBackkeyCallback(Callback callback);
    // Removes the first entry equal to callback; nothing when there is none.
    void RemoveBackkeyCallback(const Callback& callback);
    // Runs the top handler, and only that one. An empty stack does nothing.
    void OnBackkey();

    std::size_t Count() const { return mCallbacks.size(); }
    bool Contains(const Callback& callback) const;

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    bool CoveredByPlatformScreen() const;

    std::vector<Callback> mCallbacks;  // last is the top
};

}  // namespace bunstack

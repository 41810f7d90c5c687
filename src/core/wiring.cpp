/*
 * Runs a component's own wiring check and turns the empty field names it gathered into a single
 * logic_error.
 */
#include "core/wiring.hpp"

#include "engine/component.hpp"
#include "engine/node.hpp"

#include <stdexcept>

namespace bunstack {

void Wired::RequireWiring(engine::Component& self) const {
    try {
        CheckWiring();
    } catch (...) {
        self.SetEnabled(false);
        // A bare throw passes on the original exception with its type and message intact.
        throw;
    }
}

void WiringCheck::Done() const {
    if (mMissing.empty()) return;
    std::string message = mOwner.TypeName() + " on '" + mOwner.GetNode().FullPath() + "' is not wired: ";
    for (std::size_t i = 0; i < mMissing.size(); ++i) {
        // The separator goes before every name but the first, giving "_a, _b[2]".
        if (i > 0) message += ", ";
        message += mMissing[i];
    }
    throw std::logic_error(message);
}

}  // namespace bunstack

/*
 * Adds up frame time while changes are pending, flushes when the wait reaches RETRY_SECONDS, and
 * starts over once nothing is pending.
 */
#include "engine/prefs_retry.hpp"

#include "engine/prefs.hpp"

namespace engine {

void PrefsRetry::Frame(Prefs& prefs, float dtSeconds) {
    if (!prefs.HasPending()) {
        mWaited = 0.0f;
        return;
    }
    mWaited += dtSeconds;
    if (mWaited < RETRY_SECONDS) return;
    mWaited = 0.0f;
    prefs.Flush();
}

}  // namespace engine

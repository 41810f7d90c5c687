#pragma once

namespace platform {

// How the scripted primary network answers, shared by the network and the
// adverts it made, so a test can change it after handing the network over.
struct ScriptedAdScript {
    // Loads come back at once: filled (loaded) or empty.
    bool fill = true;
    // Loads stay pending until the test finishes them.
    bool holdLoads = false;
    // A shown rewarded ad plays out at once: earned and closed, or closed.
    bool finishShowsAtOnce = false;
    bool earnReward = true;
};

}  // namespace platform

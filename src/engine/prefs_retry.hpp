#pragma once

namespace engine {

class Prefs;

// While changes are pending because the store refused them, tries again
// every RETRY_SECONDS of game time; the runtime calls it once a frame.
class PrefsRetry {
public:
    static constexpr float RETRY_SECONDS = 3.0f;

    void Frame(Prefs& prefs, float dtSeconds);

private:
    float mWaited = 0.0f;
};

}  // namespace engine

#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class Prefs;
class Audio;
class Localization;
class Platform;
class Random;
class Input;
class RenderSystem;
class Atlases;

// The engine services a world runs with. The owner (the executable or the
// test harness) creates them and outlives the world. A service may be left
// null when a program does not need it; asking for a null one throws.
struct Services {
    Prefs* prefs = nullptr;
    Audio* audio = nullptr;
    Localization* localization = nullptr;
    Platform* platform = nullptr;
    Random* random = nullptr;
    Input* input = nullptr;
    RenderSystem* renderer = nullptr;  // null: nothing is drawn
    Atlases* atlases = nullptr;

    Prefs& GetPrefs() const { return Need(prefs, "prefs"); }
    Audio& GetAudio() const { return Need(audio, "audio"); }
    Localization& GetLocalization() const { return Need(localization, "localization"); }
    Platform& GetPlatform() const { return Need(platform, "platform"); }
    Random& GetRandom() const { return Need(random, "random"); }
    Input& GetInput() const { return Need(input, "input"); }
    Atlases& GetAtlases() const { return Need(atlases, "atlases"); }

private:
    template <typename T>
    static T& Need(T* service, const char* name) {
        if (!service) throw std::logic_error(std::string("engine service not available: ") + name);
        return *service;
    }
};

}  // namespace engine

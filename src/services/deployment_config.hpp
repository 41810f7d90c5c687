#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Platform;
}
namespace platform {
class DeploymentSettings;
}

namespace bunstack {

// The deployment's configuration values as the services read them: the
// settings file of the assets folder, and its enciphered strings (ad ids,
// page links) deciphered under the configuration key at every read, so no
// plain value stays in memory. A value that does not decipher throws; the
// operation that needed it ends there.
class DeploymentConfig {
public:
    static constexpr std::string_view FILE = "config/deployment.json";

    static std::filesystem::path FileOf(const engine::Platform& device);
    static platform::DeploymentSettings Load(const engine::Platform& device);

    static std::string Decipher(const platform::DeploymentSettings& settings, std::string_view pointer);
    static std::string Decipher(const engine::Platform& device, std::string_view pointer);

    // Deciphers every enciphered value the services read later and lets the
    // plain values go: a deployment that would cost a service on a later
    // frame throws here, naming the file and the member.
    static void CheckEnciphered(const platform::DeploymentSettings& settings);
};

}  // namespace bunstack

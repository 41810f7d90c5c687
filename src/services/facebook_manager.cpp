/*
 * Deciphers the page link from the deployment settings and asks the platform to open it. It holds
 * no state and finds the platform through the running services at each call.
 */
#include "services/facebook_manager.hpp"

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/services.hpp"
#include "services/deployment_config.hpp"
#include "services/running_world.hpp"

namespace bunstack {

namespace {

engine::Platform& Device() {
    return RunningServices("FacebookManager").GetPlatform();
}

}  // namespace

std::string FacebookManager::facebookPageUrl() {
    return DeploymentConfig::Decipher(Device(), crypto_facebookPageUrl);
}

void FacebookManager::OpenFacebookPage() {
    const std::string url = facebookPageUrl();
    // A refused link is only logged, whereas a link that does not decipher has already thrown
    // above.
    if (!Device().OpenLink(url)) engine::LogWarning("the page link was refused: {}", url);
}

}  // namespace bunstack

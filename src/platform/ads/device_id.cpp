/*
 * Returns the first line of the first machine id file that can be read and does not start with an
 * empty line.
 */
#include "platform/ads/device_id.hpp"

#include <fstream>

namespace platform {

std::string DeviceId() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(file);
        std::string id;
        if (in && std::getline(in, id) && !id.empty()) return id;
    }
    return {};
}

}  // namespace platform

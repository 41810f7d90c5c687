#pragma once

#include <string>

namespace platform {

// The id the ad networks know this device by: the machine id of the system
// (/etc/machine-id, else the D-Bus one); empty when there is none.
std::string DeviceId();

}  // namespace platform

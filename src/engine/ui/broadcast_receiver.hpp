#pragma once

#include <string_view>

namespace engine {

// A component that listens to messages sent to every UI root
// (BroadcastToUiRoots), such as "OnLocalize" after a language change.
class BroadcastReceiver {
public:
    virtual ~BroadcastReceiver() = default;
    virtual void OnBroadcast(std::string_view message) = 0;
};

}  // namespace engine

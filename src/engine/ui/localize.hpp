#pragma once

#include "engine/component.hpp"
#include "engine/ui/broadcast_receiver.hpp"

#include <string>
#include <string_view>

namespace engine {

// Keeps the Label on its node showing the localisation table's text for a
// key: read when enabled and again on every "OnLocalize" broadcast.
class Localize : public Component, public BroadcastReceiver {
public:
    static constexpr std::string_view kMessage = "OnLocalize";

    const std::string& Key() const { return mKey; }
    void SetKey(std::string key);
    void Refresh();

    void OnBroadcast(std::string_view message) override;

protected:
    void OnEnable() override { Refresh(); }

private:
    std::string mKey;
};

}  // namespace engine

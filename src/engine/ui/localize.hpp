#pragma once

#include "engine/component.hpp"
#include "engine/ui/broadcast_receiver.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// Keeps the Label on its node showing the localisation table's text for a
// key: read when enabled and again on every "OnLocalize" broadcast.
class Localize : public Component, public BroadcastReceiver {
public:
    static constexpr std::string_view kMessage = "OnLocalize";

    const std::string& Key() const { return mKey; }
    void SetKey(std::string key);
    void Refresh();

    void OnBroadcast(std::string_view message) override;

    // The table's text for a key; the key itself in a world without a table.
    static std::string Lookup(const World& world, std::string_view key);
    // The table's pattern for a key with {0}, {1} ... filled in.
    static std::string Format(const World& world, std::string_view key, const std::vector<std::string>& args);

protected:
    void OnEnable() override { Refresh(); }

private:
    std::string mKey;
};

}  // namespace engine

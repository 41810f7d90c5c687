/*
 * Redirects the engine's log into a vector that tests read line by line or count by fragment.
 */
#pragma once

#include "engine/log.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace bunstack_test {

// Collects log lines while alive; the default sink comes back afterwards.
class LogCapture {
public:
    LogCapture() {
        // The sink holds this object's address, so copies are deleted and the destructor must take
        // the sink out before mLines goes.
        engine::SetLogSink([this](engine::LogLevel level, std::string_view message) {
            // The view's text may not outlast the call, so it is copied.
            mLines.push_back({level, std::string(message)});
        });
    }
    ~LogCapture() { engine::SetLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    const std::vector<Line>& Lines() const { return mLines; }
    std::size_t CountContaining(std::string_view fragment) const {
        return static_cast<std::size_t>(std::count_if(
            mLines.begin(), mLines.end(),
            [fragment](const Line& line) { return line.text.find(fragment) != std::string::npos; }));
    }

private:
    std::vector<Line> mLines;
};

}  // namespace bunstack_test

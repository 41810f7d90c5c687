#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The engine's debug log. Writes go to the sink (stderr by default) when the
// log is enabled; the game turns it on only in development builds. Warnings
// and errors are always written.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void SetLogSink(LogSink sink);     // empty sink restores stderr
void SetLogEnabled(bool enabled);  // Debug and Info lines
bool IsLogEnabled();
void Log(LogLevel level, std::string_view message);

template <typename... Args>
void LogDebug(fmt::format_string<Args...> f, Args&&... args) {
    if (IsLogEnabled()) Log(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogInfo(fmt::format_string<Args...> f, Args&&... args) {
    if (IsLogEnabled()) Log(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> f, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> f, Args&&... args) {
    Log(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace engine

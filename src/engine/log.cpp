/*
 * Routes log lines to a replaceable sink, or to stderr when none is set. One process-wide LogState
 * holds the sink, guarded by a mutex, and the enabled flag, an atomic that is read without taking
 * the lock.
 */
#include "engine/log.hpp"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::shared_ptr<const LogSink> sink;
    std::atomic<bool> enabled{false};
};

// Built on first use, so logging works even during static initialisation of other files.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "log";
}

void WriteStderr(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

}  // namespace

void SetLogSink(LogSink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = sink ? std::make_shared<const LogSink>(std::move(sink)) : nullptr;
}

void SetLogEnabled(bool enabled) {
    State().enabled = enabled;
}

bool IsLogEnabled() {
    return State().enabled;
}

void Log(LogLevel level, std::string_view message) {
    auto& state = State();
    if ((level == LogLevel::Debug || level == LogLevel::Info) && !state.enabled) return;
    // This copy shares ownership, so the sink being called stays alive even if SetLogSink replaces
    // it meanwhile.
    std::shared_ptr<const LogSink> sink;
    {
        std::lock_guard lock(state.mutex);
        sink = state.sink;
    }
    // Called outside the lock so a sink may log or swap itself.
    if (sink) {
        (*sink)(level, message);
    } else {
        WriteStderr(level, message);
    }
}

}  // namespace engine

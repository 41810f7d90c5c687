#pragma once

// What every fuzz target shares: silence the log (each damaged input logs a
// warning, which would drown the fuzzer's output) and abort on the first
// broken invariant so libFuzzer keeps the input that broke it.

#include "engine/log.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzzing {

inline void SilenceLog() {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
}

[[noreturn]] inline void Violation(std::string_view what) {
    std::fprintf(stderr, "invariant violated: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline void Check(bool holds, std::string_view what) {
    if (!holds) Violation(what);
}

// A private scratch folder for targets whose reader takes a path, removed
// again at exit. RAM-backed when the machine has one, so the disk does not
// hold the fuzzer up.
class ScratchDir {
public:
    explicit ScratchDir(std::string_view name) {
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        mPath = base / ("bunstack-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mPath);
        std::filesystem::create_directories(mPath);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

}  // namespace fuzzing

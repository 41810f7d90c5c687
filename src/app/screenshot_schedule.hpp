#pragma once

#include <cstdint>
#include <filesystem>

namespace bunstack {

// When to take the --screenshot pictures: one every `every` seconds of game
// time and one at exit, named 000000.png, 000001.png, ... in `dir`.
class ScreenshotSchedule {
public:
    ScreenshotSchedule(std::filesystem::path dir, float everySeconds);

    // True when a picture is due at this game time (at most one per frame).
    bool Due(double gameSeconds) const;
    // Whether the exit picture would repeat the one just taken this frame.
    bool TakenAtFrame(std::uint64_t frame) const { return mTaken > 0 && mLastFrame == frame; }
    // The file for the next picture; counts it as taken on `frame`.
    std::filesystem::path Take(double gameSeconds, std::uint64_t frame);

    std::uint64_t Taken() const { return mTaken; }

private:
    std::filesystem::path mDir;
    double mEvery;
    double mNextDue;
    std::uint64_t mTaken = 0;
    std::uint64_t mLastFrame = 0;
};

}  // namespace bunstack

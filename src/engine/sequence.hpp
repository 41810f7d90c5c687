#pragma once

#include "engine/coroutine.hpp"

#include <cstdint>
#include <functional>

namespace engine {

// A timed sequence written as a C++20 coroutine:
//   engine::Sequence Foo::Run() { co_await engine::Seconds(0.5f); ... }
// Created suspended; Component::StartSequence hands it to the world's
// scheduler, which resumes it as its waits complete. Destroying the handle's
// owner destroys the coroutine frame at once.
class Sequence {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : mHandle(h) {}
    Sequence(Sequence&& other) noexcept;
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    Handle Release();  // gives up ownership of the frame
    explicit operator bool() const { return static_cast<bool>(mHandle); }

private:
    Handle mHandle;
};

// Identifies one started sequence; stale handles are harmless.
struct SequenceHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(SequenceHandle, SequenceHandle) = default;
};

// Awaitables ------------------------------------------------------------
struct NextFrame {};   // resume in the next frame's sequence step
struct EndOfFrame {};  // resume after this frame's render
// Game time, counted from the await.
struct Seconds {
    constexpr explicit Seconds(float s) : seconds(s) {}
    float seconds;
};
// Polls pred every `interval` seconds of game time (0 = every frame) and
// resumes once it returns true; checked first at the await itself.
struct Until {
    std::function<bool()> pred;
    float interval = 0.0f;
};

}  // namespace engine

#include "engine/sequence_impl.hpp"

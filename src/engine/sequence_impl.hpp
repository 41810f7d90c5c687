/*
 * Carries a coroutine's waits to the scheduler. A co_await that suspends leaves its kind and data
 * in the promise, which the scheduler reads once resume() returns. Sequence owns the coroutine
 * frame until Release hands it over.
 */
#pragma once

// The coroutine machinery behind engine/sequence.hpp.

#include <exception>
#include <stdexcept>
#include <utility>

namespace engine {

enum class SequenceWait { None, NextFrame, EndOfFrame, Seconds, Until };

struct Sequence::promise_type {
    // What the sequence is waiting for since its last suspension; the
    // scheduler reads it after every resume.
    SequenceWait wait = SequenceWait::None;
    float seconds = 0.0f;
    Until until;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    // Suspending at the end keeps the frame alive, so the scheduler can still check done() and
    // read error before destroying it.
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // Stored so the exception does not leave resume(); the scheduler logs it when the sequence is
    // done.
    void unhandled_exception() noexcept { error = std::current_exception(); }

    coro::suspend_always await_transform(NextFrame) noexcept {
        wait = SequenceWait::NextFrame;
        return {};
    }
    coro::suspend_always await_transform(EndOfFrame) noexcept {
        wait = SequenceWait::EndOfFrame;
        return {};
    }
    coro::suspend_always await_transform(Seconds s) noexcept {
        wait = SequenceWait::Seconds;
        seconds = s.seconds;
        return {};
    }

    struct UntilAwaiter {
        promise_type& promise;
        Until until;
        bool await_ready() {
            if (!until.pred) throw std::invalid_argument("Until needs a condition");
            // When this is already true the coroutine runs on without suspending, and the
            // promise's wait is left untouched.
            return until.pred();
        }
        void await_suspend(Handle) noexcept {
            promise.wait = SequenceWait::Until;
            // Moved out of the awaiter because the scheduler does the later polling and takes the
            // condition from the promise.
            promise.until = std::move(until);
        }
        void await_resume() const noexcept {}
    };
    UntilAwaiter await_transform(Until u) { return {*this, std::move(u)}; }

    // Sequences wait only on the engine's awaitables.
    template <typename T>
    void await_transform(T&&) = delete;
};

inline Sequence::Sequence(Sequence&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}

inline Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        // Overwriting the handle without this would leak the frame held so far.
        if (mHandle) mHandle.destroy();
        mHandle = std::exchange(other.mHandle, {});
    }
    return *this;
}

inline Sequence::~Sequence() {
    if (mHandle) mHandle.destroy();
}

inline Sequence::Handle Sequence::Release() {
    return std::exchange(mHandle, {});
}

}  // namespace engine

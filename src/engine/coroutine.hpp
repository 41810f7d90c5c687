#pragma once

// The C++20 coroutine library under one name, engine::coro. Older libc++
// releases (Emscripten's, with clang 14) ship it only as the Coroutines TS
// header <experimental/coroutine>, in std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace engine {
namespace coro = std::experimental;
}
// Clang 14 warns at every co_await that it will drop the TS names in the
// next release; they are all that library has, and newer ones take the
// branch above.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
#endif

#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace bunstack_test {

// The message of the runtime_error the action throws, or "no error".
inline std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace bunstack_test

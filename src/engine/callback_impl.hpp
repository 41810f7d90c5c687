/*
 * Builds, compares and runs callbacks. Of stores a call together with the addresses that identify
 * its object and member, and a weak life token for an engine Object; FromFunction stores a
 * callable under a fresh id. The call operator checks the token before it runs what was stored.
 */
#pragma once

// Template bodies of engine/callback.hpp.

#include <functional>
#include <type_traits>

namespace engine {

namespace detail {

// One address per member function: the identity two callbacks compare by.
template <auto Member>
struct MemberKey {
    // Only the address matters: each Member has its own tag, so the value can be the same.
    static constexpr char tag = 0;
};

template <typename R>
R EmptyResult() {
    if constexpr (!std::is_void_v<R>) return R{};
}

}  // namespace detail

template <typename R, typename... Args>
template <auto Member, typename T>
BasicCallback<R(Args...)> BasicCallback<R(Args...)>::Of(T* object) {
    static_assert(std::is_member_function_pointer_v<decltype(Member)>,
                  "Of<&Class::Member> needs a member function");
    BasicCallback callback;
    // A null object gives an empty callback, which tests false and does nothing when called.
    if (!object) return callback;
    // The most-derived address, so the same object seen through different
    // bases still compares equal.
    if constexpr (std::is_polymorphic_v<T>) {
        callback.mObject = dynamic_cast<const void*>(object);
    } else {
        callback.mObject = static_cast<const void*>(object);
    }
    callback.mMemberKey = &detail::MemberKey<Member>::tag;
    // Captures the bare pointer and does not keep the object alive. A T that is not an Object has
    // no token to check, so it must outlive the calls.
    callback.mCall = [object](Args... args) -> R {
        if constexpr (std::is_void_v<R>) {
            std::invoke(Member, object, std::forward<Args>(args)...);
        } else {
            return std::invoke(Member, object, std::forward<Args>(args)...);
        }
    };
    if constexpr (std::is_base_of_v<Object, T>) {
        callback.mLife = static_cast<const Object*>(object)->LifeToken();
        callback.mWatchesLife = true;
    }
    return callback;
}

template <typename R, typename... Args>
template <typename F>
BasicCallback<R(Args...)> BasicCallback<R(Args...)>::FromFunction(F&& function) {
    BasicCallback callback;
    callback.mCall = std::forward<F>(function);
    callback.mLambdaId = NewUniqueId();
    return callback;
}

template <typename R, typename... Args>
R BasicCallback<R(Args...)>::operator()(Args... args) const {
    // The flag is needed because a weak_ptr that was never set also counts as expired.
    if (!mCall || (mWatchesLife && mLife.expired())) return detail::EmptyResult<R>();
    return mCall(std::forward<Args>(args)...);
}

template <typename R, typename... Args>
BasicCallback<R(Args...)>::operator bool() const {
    // Tells whether something was bound, not whether its object still lives.
    return static_cast<bool>(mCall);
}

}  // namespace engine

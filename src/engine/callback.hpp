#pragma once

#include "engine/object.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace engine {

// A bound call "this object, this member function" (or a lambda). Two
// callbacks made with Of<&Class::Member>(object) from the same object and the
// same member compare equal; a lambda-made one equals only its own copies.
// Invoking a member callback whose object is gone does nothing and returns R{}.
template <typename Signature>
class BasicCallback;

template <typename R, typename... Args>
class BasicCallback<R(Args...)> {
public:
    BasicCallback() = default;

    template <auto Member, typename T>
    static BasicCallback Of(T* object);

    template <typename F>
    static BasicCallback FromFunction(F&& function);

    R operator()(Args... args) const;
    explicit operator bool() const;

    friend bool operator==(const BasicCallback& a, const BasicCallback& b) {
        return a.mObject == b.mObject && a.mMemberKey == b.mMemberKey && a.mLambdaId == b.mLambdaId;
    }

private:
    std::function<R(Args...)> mCall;
    const void* mObject = nullptr;     // identity of the bound object
    const void* mMemberKey = nullptr;  // identity of the bound member
    std::uint64_t mLambdaId = 0;       // non-zero for lambda-made callbacks
    std::weak_ptr<const void> mLife;   // set when the object is an engine::Object
    bool mWatchesLife = false;
};

using Callback = BasicCallback<void()>;
using BoolCallback = BasicCallback<bool()>;
using ContinueCallback = BasicCallback<void(bool)>;

}  // namespace engine

#include "engine/callback_impl.hpp"

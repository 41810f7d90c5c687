#pragma once

#include "engine/object.hpp"

#include <memory>
#include <type_traits>

namespace engine {

// Weak handle to a Node or Component. Reads as null once its target is gone
// (destroyed, or its scene unloaded).
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : mTarget(target) {
        if (target) mLife = static_cast<const Object*>(target)->LifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return mLife.expired() ? nullptr : mTarget; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

    void Reset() { *this = Ref(); }

private:
    T* mTarget = nullptr;
    std::weak_ptr<const void> mLife;
};

}  // namespace engine

#pragma once

#include "engine/node.hpp"
#include "engine/ref.hpp"

#include <cstddef>

namespace engine {

// The first component of type T on a node, looked up again only when the
// node's component list has changed, so a tween does not search its node
// every frame.
template <typename T>
class CachedComponent {
public:
    T* Get(const Node& node) const {
        const std::size_t count = node.Components().size();
        if (count != mCount || (mFound && !mTarget)) {
            mTarget = node.GetComponent<T>();
            mFound = static_cast<bool>(mTarget);
            mCount = count;
        }
        return mTarget.Get();
    }

private:
    mutable Ref<T> mTarget;
    mutable std::size_t mCount = static_cast<std::size_t>(-1);
    mutable bool mFound = false;
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners told about one kind of event (a click, a finished
// tween). Listeners may add or remove listeners, or destroy the sender's
// node, while being told: each call works on a copy of the list.
template <typename... Args>
class Notice {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for Remove.
    std::uint64_t Add(Listener listener) {
        mListeners.push_back({++mLastId, std::move(listener)});
        return mLastId;
    }
    void Remove(std::uint64_t id) {
        std::erase_if(mListeners, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { mListeners.clear(); }
    bool Empty() const { return mListeners.empty(); }
    std::size_t Size() const { return mListeners.size(); }

    void operator()(Args... args) const {
        if (mListeners.empty()) return;
        const std::vector<Entry> listeners = mListeners;
        for (const Entry& e : listeners) e.listener(args...);
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
    };
    std::vector<Entry> mListeners;
    std::uint64_t mLastId = 0;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <utility>

namespace engine {

// A map that keeps at most `capacity` entries, dropping the least recently
// used one. The evicted value is handed to `onEvict` so owners of GPU
// resources can free them.
template <typename Key, typename Value>
class LruCache {
public:
    using Evict = std::function<void(Value&)>;

    explicit LruCache(std::size_t capacity, Evict onEvict = {})
        : mCapacity(capacity < 1 ? 1 : capacity), mOnEvict(std::move(onEvict)) {}
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;
    ~LruCache() { Clear(); }

    // Marks the entry as most recently used.
    Value* Find(const Key& key) {
        auto it = mIndex.find(key);
        if (it == mIndex.end()) return nullptr;
        mOrder.splice(mOrder.begin(), mOrder, it->second);
        return &it->second->second;
    }

    Value& Insert(const Key& key, Value value) {
        if (auto* existing = Find(key)) {
            if (mOnEvict) mOnEvict(*existing);
            *existing = std::move(value);
            return *existing;
        }
        while (mOrder.size() >= mCapacity) EvictOldest();
        mOrder.emplace_front(key, std::move(value));
        mIndex.emplace(key, mOrder.begin());
        return mOrder.front().second;
    }

    void Clear() {
        while (!mOrder.empty()) EvictOldest();
    }

    std::size_t Size() const { return mOrder.size(); }
    std::size_t Capacity() const { return mCapacity; }

private:
    void EvictOldest() {
        auto& [key, value] = mOrder.back();
        if (mOnEvict) mOnEvict(value);
        mIndex.erase(key);
        mOrder.pop_back();
    }

    using Entry = std::pair<Key, Value>;
    std::size_t mCapacity;
    Evict mOnEvict;
    std::list<Entry> mOrder;  // most recent first
    std::map<Key, typename std::list<Entry>::iterator> mIndex;
};

}  // namespace engine

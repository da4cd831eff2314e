#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "cache/CachedValue.h"

namespace server {

// Cached values by key, at most `capacity` of them: a new key pushes out the one used least
// recently, so memory stays bounded however many keys requests name.
template <class Key, class T, class Hash = std::hash<Key>>
class CacheMap {
public:
    using Value = CachedValue<T>;

    explicit CacheMap(std::size_t capacity) : capacity(capacity) {}

    // The key's cached value, made empty when the key is new.
    std::shared_ptr<Value> At(const Key& key) {
        const std::uint64_t now = ++clock;
        std::lock_guard lock(mutex);
        auto found = entries.find(key);
        if (found == entries.end()) {
            if (entries.size() >= capacity) EvictOldest();
            found = entries.emplace(key, Entry{std::make_shared<Value>(), now}).first;
        }
        found->second.used = now;
        return found->second.value;
    }

    void Invalidate(const Key& key) {
        std::lock_guard lock(mutex);
        if (auto found = entries.find(key); found != entries.end())
            found->second.value->Invalidate();
    }

    void InvalidateAll() {
        std::lock_guard lock(mutex);
        for (auto& [key, entry] : entries) entry.value->Invalidate();
    }

    // Calls visit(key, value) for every key; visit must not use this map.
    template <class Visit>
    void ForEach(Visit visit) {
        std::lock_guard lock(mutex);
        for (auto& [key, entry] : entries) visit(key, *entry.value);
    }

private:
    struct Entry {
        std::shared_ptr<Value> value;
        std::uint64_t used = 0;
    };

    void EvictOldest() {
        auto oldest = entries.begin();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->second.used < oldest->second.used) oldest = it;
        }
        if (oldest != entries.end()) entries.erase(oldest);
    }

    const std::size_t capacity;
    std::atomic<std::uint64_t> clock{0};
    std::mutex mutex;
    std::unordered_map<Key, Entry, Hash> entries;
};

}  // namespace server

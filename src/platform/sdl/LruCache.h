#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

// A map of bounded size that drops the least recently used entry to make room.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(size_t capacity) : capacity(capacity > 0 ? capacity : 1) {}

    // The value for key, now the most recently used, or null.
    Value* Find(const Key& key) {
        auto it = index.find(key);
        if (it == index.end()) return nullptr;
        entries.splice(entries.begin(), entries, it->second);
        return &it->second->second;
    }

    // Stores value under key (replacing an older one) as the most recently used.
    Value& Insert(const Key& key, Value value) {
        if (auto it = index.find(key); it != index.end()) {
            entries.erase(it->second);
            index.erase(it);
        }
        if (entries.size() >= capacity) {
            index.erase(entries.back().first);
            entries.pop_back();
        }
        entries.emplace_front(key, std::move(value));
        index.emplace(key, entries.begin());
        return entries.front().second;
    }

    size_t Size() const { return entries.size(); }

private:
    using Entry = std::pair<Key, Value>;
    size_t capacity;
    std::list<Entry> entries;  // most recently used first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index;
};

}  // namespace engine

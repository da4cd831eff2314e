#include "platform/core/Name.h"

#include <functional>
#include <mutex>
#include <ostream>
#include <unordered_set>

namespace engine {
namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

struct InternedSet {
    std::mutex mutex;
    // Nodes never move, so the strings keep their addresses as the set grows.
    std::unordered_set<std::string, TextHash, std::equal_to<>> strings;
};

InternedSet& Interned() {
    // Never freed: names held by static objects stay readable while those are destroyed.
    static InternedSet* set = new InternedSet;
    return *set;
}

}  // namespace

const std::string* Name::Intern(std::string_view text) {
    if (text.empty()) return EmptyText();
    InternedSet& set = Interned();
    // Names are made on the main thread in practice; the lock costs little and keeps the set
    // sound should another thread ever make one.
    const std::lock_guard lock(set.mutex);
    auto it = set.strings.find(text);
    if (it == set.strings.end()) it = set.strings.emplace(text).first;
    return &*it;
}

std::ostream& operator<<(std::ostream& out, const Name& n) {
    return out << n.str();
}

}  // namespace engine

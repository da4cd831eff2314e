#pragma once
#include <map>
#include <string>

#include "platform/services/PreferencesStore.h"

namespace engine {

// Preferences of the web build, kept in the browser's IndexedDB, so they survive a reload and
// a browser restart. The page reads every entry before the game starts (pre.js); each Commit
// hands the changed entries to one IndexedDB transaction, which applies each key's rule against
// what the database holds then: another tab of the same game may have written meanwhile, and
// the unlocked level, stars and best times never get worse. Where IndexedDB cannot be opened
// (some private windows) the store keeps this visit's entries in memory.
class IndexedDbPreferencesStore : public PreferencesStore {
public:
    IndexedDbPreferencesStore();
    ~IndexedDbPreferencesStore() override;
    IndexedDbPreferencesStore(const IndexedDbPreferencesStore&) = delete;
    IndexedDbPreferencesStore& operator=(const IndexedDbPreferencesStore&) = delete;
    bool Commit() override;
    bool IsPersistent() const { return persistent; }

    // The database kept its own value of `key` over the one written with `sequence`.
    void Kept(const std::string& key, long sequence, PreferenceValue stored);

protected:
    const PreferenceValue* Find(const std::string& key) const override;
    void Store(const std::string& key, PreferenceValue value, StoredRule rule) override;

private:
    bool persistent = false;
    std::map<std::string, PreferenceValue> cache;
    std::map<std::string, StoredRule> pending;
    // The latest write of each key, so an older write's answer does not undo a newer value.
    std::map<std::string, long> written;
    long sequence = 0;
};

}  // namespace engine

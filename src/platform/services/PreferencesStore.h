#pragma once
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace engine {

// One stored entry: a 32-bit integer, a 32-bit float or a UTF-8 text.
using PreferenceValue = std::variant<int, float, std::string>;

// How a write meets the value stored under its key when it reaches storage, which another
// process sharing the storage may have changed since this store read it. The rule is the key's
// own keep-the-better rule, applied again against what is stored then.
enum class StoredRule {
    Replace,           // the value written wins
    KeepHigher,        // a higher stored value stays (unlocked level, stars, high score)
    KeepLowerNonZero,  // a lower stored value other than 0 ("none yet") stays (best times)
    KeepStored,        // any stored value stays (first-run defaults)
};

// Persistent typed key-value entries. The typed accessors and their rules live here once; a
// backend only finds, stores and flushes whole values.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    // A missing key, or one that holds another type, reads as the default.
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;

    // Writing the value (and type) a key already holds does nothing. Only keys written here
    // reach storage, each under its rule.
    void SetInt(const std::string& key, int value, StoredRule rule = StoredRule::Replace);
    void SetFloat(const std::string& key, float value, StoredRule rule = StoredRule::Replace);
    void SetString(const std::string& key, const std::string& value,
                   StoredRule rule = StoredRule::Replace);

    bool HasKey(const std::string& key) const;

    // Flushes pending changes to storage; the engine calls it once at the end of each frame.
    // False while some change could not be saved (it stays pending for the next commit).
    virtual bool Commit() = 0;

protected:
    virtual const PreferenceValue* Find(const std::string& key) const = 0;
    virtual void Store(const std::string& key, PreferenceValue value, StoredRule rule) = 0;

private:
    template <typename T>
    T Read(const std::string& key, T def) const;
    void Write(const std::string& key, PreferenceValue value, StoredRule rule);
};

// Keeps entries in memory only: headless runs and tests never touch a player's saved data.
class MemoryPreferencesStore : public PreferencesStore {
public:
    bool Commit() override { return true; }

protected:
    const PreferenceValue* Find(const std::string& key) const override;
    // Nothing else shares a memory store, so the value written always wins.
    void Store(const std::string& key, PreferenceValue value, StoredRule rule) override;

private:
    std::map<std::string, PreferenceValue> entries;
};

// The process-wide store that game code reads and writes; a memory store until one is set.
class Preferences {
public:
    static PreferencesStore& Current();
    // Replaces (and so destroys, which flushes) the current store; null restores a memory store.
    static void SetCurrent(std::unique_ptr<PreferencesStore> store);
};

}  // namespace engine

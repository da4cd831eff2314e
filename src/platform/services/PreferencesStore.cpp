/*
 * Builds the typed accessors on a backend's Find and Store, and provides the in-memory backend and
 * the slot holding the process's current store. Getters go through Read and setters through Write;
 * both look the key up with Find first, where null means the key is missing.
 */
#include "platform/services/PreferencesStore.h"

#include "platform/core/Log.h"

namespace engine {

template <typename T>
T PreferencesStore::Read(const std::string& key, T def) const {
    const PreferenceValue* value = Find(key);
    if (value == nullptr) return def;
    // No conversion takes place: an int 3 read through GetFloat gives the default, not 3.0.
    const T* typed = std::get_if<T>(value);
    return typed != nullptr ? *typed : def;
}

int PreferencesStore::GetInt(const std::string& key, int def) const {
    return Read(key, def);
}

float PreferencesStore::GetFloat(const std::string& key, float def) const {
    return Read(key, def);
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& def) const {
    return Read(key, def);
}

void PreferencesStore::Write(const std::string& key, PreferenceValue value, StoredRule rule) {
    const PreferenceValue* current = Find(key);
    // Variants of different types never compare equal, so writing the float 1.0 over the int 1
    // still reaches Store and changes the entry's type.
    if (current != nullptr && *current == value) return;
    Store(key, std::move(value), rule);
}

void PreferencesStore::SetInt(const std::string& key, int value, StoredRule rule) {
    Write(key, value, rule);
}
void PreferencesStore::SetFloat(const std::string& key, float value, StoredRule rule) {
    Write(key, value, rule);
}

void PreferencesStore::SetString(const std::string& key, const std::string& value,
                                 StoredRule rule) {
    Write(key, value, rule);
}

bool PreferencesStore::HasKey(const std::string& key) const {
    return Find(key) != nullptr;
}

const PreferenceValue* MemoryPreferencesStore::Find(const std::string& key) const {
    auto it = entries.find(key);
    // Points into the map, so a later Store to the same key changes what the caller sees through
    // it.
    return it != entries.end() ? &it->second : nullptr;
}

void MemoryPreferencesStore::Store(const std::string& key, PreferenceValue value, StoredRule) {
    entries[key] = std::move(value);
}

namespace {
std::unique_ptr<PreferencesStore>& CurrentSlot() {
    static std::unique_ptr<PreferencesStore> slot = [] {
        // The log is built first so that it is destroyed after this slot: a file store that
        // flushes at exit may still report a failure.
        Log::Lines();
        return std::unique_ptr<PreferencesStore>(std::make_unique<MemoryPreferencesStore>());
    }();
    return slot;
}
}  // namespace

PreferencesStore& Preferences::Current() {
    return *CurrentSlot();
}

void Preferences::SetCurrent(std::unique_ptr<PreferencesStore> store) {
    // Keeps the slot from ever holding null, which Current dereferences without a check.
    if (!store) store = std::make_unique<MemoryPreferencesStore>();
    // The old store is destroyed here, so a reference obtained earlier from Current must not be
    // used afterwards.
    CurrentSlot() = std::move(store);
}

}  // namespace engine

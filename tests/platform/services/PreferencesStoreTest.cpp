#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/services/PreferencesStore.h"

namespace {

using engine::MemoryPreferencesStore;
using engine::Preferences;
using engine::PreferencesStore;
using engine::PreferenceValue;

// Counts what reaches the backend, to show which writes the shared rules let through.
class CountingStore : public MemoryPreferencesStore {
public:
    int stores = 0;

protected:
    void Store(const std::string& key, PreferenceValue value, engine::StoredRule rule) override {
        ++stores;
        MemoryPreferencesStore::Store(key, std::move(value), rule);
    }
};

TEST(PreferencesStoreTest, NeverWrittenKeysReadAsZeroOrEmpty) {
    MemoryPreferencesStore store;
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_FALSE(store.HasKey("missing"));
}

TEST(PreferencesStoreTest, KeepsEachTypeAndReadsOtherTypesAsTheDefault) {
    MemoryPreferencesStore store;
    store.SetInt("i", -42);
    store.SetFloat("f", 0.3f);
    store.SetString("s", "Zażółć gęślą jaźń / Съешь же");
    EXPECT_EQ(store.GetInt("i"), -42);
    EXPECT_EQ(store.GetFloat("f"), 0.3f);
    EXPECT_EQ(store.GetString("s"), "Zażółć gęślą jaźń / Съешь же");

    EXPECT_EQ(store.GetFloat("i", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", 9), 9);
    EXPECT_EQ(store.GetInt("s"), 0);
    EXPECT_TRUE(store.HasKey("i") && store.HasKey("f") && store.HasKey("s"));
}

TEST(PreferencesStoreTest, AWriteOfAnotherTypeReplacesTheEntry) {
    MemoryPreferencesStore store;
    store.SetInt("k", 5);
    store.SetFloat("k", 5.0f);
    EXPECT_EQ(store.GetFloat("k"), 5.0f);
    EXPECT_EQ(store.GetInt("k", -1), -1);
}

TEST(PreferencesStoreTest, AnUnchangedValueIsNotWrittenAgain) {
    CountingStore store;
    store.SetInt("i", 1);
    store.SetInt("i", 1);
    store.SetFloat("f", 0.5f);
    store.SetFloat("f", 0.5f);
    store.SetString("s", "x");
    store.SetString("s", "x");
    EXPECT_EQ(store.stores, 3);

    // The same number under another type is a change.
    store.SetFloat("i", 1.0f);
    store.SetInt("i", 2);
    EXPECT_EQ(store.stores, 5);
}

TEST(PreferencesStoreTest, CurrentIsAMemoryStoreUntilOneIsSet) {
    Preferences::SetCurrent(nullptr);
    Preferences::Current().SetInt("a", 1);
    EXPECT_EQ(Preferences::Current().GetInt("a"), 1);

    auto replacement = std::make_unique<MemoryPreferencesStore>();
    replacement->SetInt("a", 2);
    Preferences::SetCurrent(std::move(replacement));
    EXPECT_EQ(Preferences::Current().GetInt("a"), 2);

    Preferences::SetCurrent(nullptr);
    EXPECT_FALSE(Preferences::Current().HasKey("a"));
}

}  // namespace

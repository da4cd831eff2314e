/*
 * Keeps preferences in a map in memory and passes changes on to the page. The constructor copies
 * the entries the page has loaded, so Find never waits for the database. Store changes the map and
 * notes the key as pending; Commit numbers the pending entries, puts them in the page's batch and
 * flushes it. If the database kept another value, the page answers through krumbel_prefs_kept, and
 * Kept takes that value over unless the key has changed since.
 */
#include "platform/web/IndexedDbPreferencesStore.h"

#include <emscripten.h>

#include <cstdlib>

// The page's side is Module.krumbelPrefs in page/pre.js.
// JavaScript inside, which clang-format would take for C++.
// clang-format off
EM_JS(int, krumbel_prefs_persistent, (), { return Module.krumbelPrefs.persistent ? 1 : 0; });
EM_JS(int, krumbel_prefs_count, (), { return Module.krumbelPrefs.loaded.length; });
EM_JS(int, krumbel_prefs_type, (int i), { return Module.krumbelPrefs.loaded[i].t.charCodeAt(0); });
EM_JS(char*, krumbel_prefs_key, (int i), { return allocateUTF8(Module.krumbelPrefs.loaded[i].k); });
// Text entries answer 0 here and number entries answer an empty text below, so the constructor can
// ask for both without looking at the type.
EM_JS(double, krumbel_prefs_number, (int i), {
    const entry = Module.krumbelPrefs.loaded[i];
    return entry.t == "s" ? 0 : entry.v;
});
EM_JS(char*, krumbel_prefs_text, (int i), {
    const entry = Module.krumbelPrefs.loaded[i];
    return allocateUTF8(entry.t == "s" ? entry.v : "");
});
EM_JS(void, krumbel_prefs_forget_loaded, (), { Module.krumbelPrefs.loaded = []; });
// The strings are copied into the batch during the call, so the pointers need not live longer. The
// type travels as a character code and becomes the one-letter tag again.
EM_JS(void, krumbel_prefs_put,
      (const char* key, int type, double number, const char* text, int rule, long sequence), {
          const t = String.fromCharCode(type);
          Module.krumbelPrefs.batch.push({
              k : UTF8ToString(key),
              t : t,
              v : t == "s" ? UTF8ToString(text) : number,
              rule : rule,
              seq : sequence
          });
      });
EM_JS(void, krumbel_prefs_flush, (), { Module.krumbelPrefs.flush(); });
// clang-format on

namespace engine {
namespace {

IndexedDbPreferencesStore* gStore = nullptr;

// Takes ownership: allocateUTF8 allocates with malloc, so the text is copied and then freed here.
std::string TakeText(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

// Numbers cross from JavaScript as double, which holds every int and float exactly. A type other
// than 'i' or 'f' is read as text.
PreferenceValue ValueOf(int type, double number, std::string text) {
    if (type == 'i') return int(number);
    if (type == 'f') return float(number);
    return text;
}

// The numbers the page's rule function (pre.js) knows the rules by.
int RuleNumber(StoredRule rule) {
    switch (rule) {
        case StoredRule::Replace:
            return 0;
        case StoredRule::KeepHigher:
            return 1;
        case StoredRule::KeepLowerNonZero:
            return 2;
        case StoredRule::KeepStored:
            return 3;
    }
    return 0;
}

}  // namespace

IndexedDbPreferencesStore::IndexedDbPreferencesStore() : persistent(krumbel_prefs_persistent()) {
    const int count = krumbel_prefs_count();
    for (int i = 0; i < count; ++i) {
        const int type = krumbel_prefs_type(i);
        cache[TakeText(krumbel_prefs_key(i))] =
            ValueOf(type, krumbel_prefs_number(i), TakeText(krumbel_prefs_text(i)));
    }
    // Only after the loop, which reads the page's list by index; from here on the cache is the
    // working copy.
    krumbel_prefs_forget_loaded();
    gStore = this;
}

IndexedDbPreferencesStore::~IndexedDbPreferencesStore() {
    // Hands over changes not yet committed, while the store can still be reached through gStore.
    Commit();
    if (gStore == this) gStore = nullptr;
}

const PreferenceValue* IndexedDbPreferencesStore::Find(const std::string& key) const {
    auto it = cache.find(key);
    return it != cache.end() ? &it->second : nullptr;
}

void IndexedDbPreferencesStore::Store(const std::string& key, PreferenceValue value,
                                      StoredRule rule) {
    // The cache is written first because Commit looks up each pending key there. Storing a key
    // again before a Commit replaces both its value and its rule, so one write goes out. Without a
    // database nothing becomes pending and Commit has nothing to do.
    cache[key] = std::move(value);
    if (persistent) pending[key] = rule;
}

bool IndexedDbPreferencesStore::Commit() {
    if (pending.empty()) return true;
    for (const auto& [key, rule] : pending) {
        const PreferenceValue& value = cache.at(key);
        // The number identifies this write when the page answers, so Kept can tell it from later
        // writes of the same key.
        written[key] = ++sequence;
        if (const int* i = std::get_if<int>(&value))
            krumbel_prefs_put(key.c_str(), 'i', *i, "", RuleNumber(rule), sequence);
        else if (const float* f = std::get_if<float>(&value))
            krumbel_prefs_put(key.c_str(), 'f', double(*f), "", RuleNumber(rule), sequence);
        else
            krumbel_prefs_put(key.c_str(), 's', 0, std::get<std::string>(value).c_str(),
                              RuleNumber(rule), sequence);
    }
    // A key left in here would also make Kept turn down the answer to this write.
    pending.clear();
    krumbel_prefs_flush();
    // The transaction ends later; a failure there is logged by the page.
    return true;
}

void IndexedDbPreferencesStore::Kept(const std::string& key, long writeSequence,
                                     PreferenceValue stored) {
    const auto latest = written.find(key);
    // If a key was written as 5 and again as 7, an answer to 5 is dropped; so is one for a key
    // with a newer value waiting for Commit.
    if (latest == written.end() || latest->second != writeSequence || pending.count(key)) return;
    // Goes to the cache alone, not through Store, so the database's own value is not sent back to
    // it.
    cache[key] = std::move(stored);
}

}  // namespace engine

// An answer that comes after the store is gone is ignored.
extern "C" EMSCRIPTEN_KEEPALIVE void krumbel_prefs_kept(const char* key, long sequence, int type,
                                                        double number, const char* text) {
    if (engine::gStore)
        engine::gStore->Kept(key, sequence, engine::ValueOf(type, number, text ? text : ""));
}

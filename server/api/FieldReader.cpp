/*
 * Checks request fields and turns them into typed values. Readers look a field up through Find,
 * and failures go through Fail, which keeps only the first reason. A failed read still returns
 * something usable, so a handler can read all its fields and check Ok once at the end.
 */
#include "api/FieldReader.h"

#include <charconv>
#include <cmath>

#include "api/PlayerName.h"

namespace server {

const std::string* FieldReader::Find(const char* key) {
    auto found = fields.find(key);
    if (found == fields.end()) {
        Fail(std::string("missing ") + key);
        return nullptr;
    }
    return &found->second;
}

std::int64_t FieldReader::Int(const char* key, std::int64_t min, std::int64_t max) {
    const std::string* text = Find(key);
    if (!text) return min;
    std::int64_t value = 0;
    auto [end, status] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The end check refuses "12abc", where parsing stops at "a". Empty text, a leading space or
    // "+", and overflow are refused too.
    if (status != std::errc() || end != text->data() + text->size() || value < min || value > max) {
        Fail(std::string(key) + " must be a whole number from " + std::to_string(min) + " to " +
             std::to_string(max));
        return min;
    }
    return value;
}

double FieldReader::Real(const char* key, double min, double max) {
    const std::string* text = Find(key);
    if (!text) return min;
    double value = 0;
    auto [end, status] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars accepts "nan", which passes both range comparisons because they are false for it,
    // hence isfinite.
    if (status != std::errc() || end != text->data() + text->size() || !std::isfinite(value) ||
        value < min || value > max) {
        Fail(std::string(key) + " must be a number from " + std::to_string(std::lround(min)) +
             " to " + std::to_string(std::lround(max)));
        return min;
    }
    // Turns "-0" into plain 0.
    return value + 0.0;
}

double FieldReader::Time(const char* key) {
    const double seconds = Real(key, 0, kMaxTime);
    // Real's lower bound is inclusive, so 0 gets through it and is refused here.
    if (Ok() && seconds <= 0) Fail(std::string(key) + " must be above 0");
    return seconds;
}

std::string FieldReader::Uid(const char* key) {
    const std::string* text = Find(key);
    if (!text) return {};
    bool good = !text->empty() && text->size() <= kMaxUidLength;
    // The ranges are spelled out so that the locale has no say; bytes of non-ASCII letters fail.
    for (char c : *text) {
        good = good && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
    }
    if (!good) {
        Fail(std::string(key) + " must be 1 to " + std::to_string(kMaxUidLength) +
             " letters and digits");
        return {};
    }
    return *text;
}

std::string FieldReader::Name(const char* key) {
    const std::string* text = Find(key);
    if (!text) return {};
    auto name = CleanPlayerName(*text);
    if (!name) {
        Fail(std::string(key) + " is not UTF-8 text");
        return {};
    }
    return *name;
}

// A field sent empty returns the same text as a missing one, but only the missing one makes Ok
// false.
std::string FieldReader::Text(const char* key) {
    const std::string* text = Find(key);
    return text ? *text : std::string();
}

}  // namespace server

#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A read-only view of a parsed JSON document, so that game code reads server answers without
// the JSON library. Members are matched by name; a missing member or one of another type reads
// as the default given, and members nobody asks for are ignored. A view of something absent
// (a missing member, an index past the end) is none of the kinds and reads as defaults.
class JsonValue {
public:
    // Never throws; text that is not one complete JSON value gives nullopt.
    static std::optional<JsonValue> Parse(const std::string& text);

    JsonValue() = default;

    bool IsObject() const;
    bool IsArray() const;
    bool IsNumber() const;
    bool IsString() const;

    // Elements of an array or members of an object; 0 for anything else.
    size_t Size() const;
    JsonValue At(size_t index) const;
    bool Has(const std::string& key) const;
    JsonValue Get(const std::string& key) const;

    // This value itself. An int is a number without a fraction that fits 32 bits.
    int AsInt(int def = 0) const;
    float AsFloat(float def = 0) const;
    std::string AsString(const std::string& def = "") const;

    // A member of this object, read as above.
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;

private:
    struct Node;
    explicit JsonValue(std::shared_ptr<const Node> node) : node(std::move(node)) {}

    std::shared_ptr<const Node> node;
};

// The text as a JSON string literal, quotes included; invalid UTF-8 bytes become U+FFFD.
std::string JsonQuote(const std::string& text);

}  // namespace engine

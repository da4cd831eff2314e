#include "platform/services/Json.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

// A place in a document; it shares ownership of the whole document, so views stay valid after
// the value they came from is gone.
struct JsonValue::Node {
    std::shared_ptr<const nlohmann::json> document;
    const nlohmann::json* value;
};

std::optional<JsonValue> JsonValue::Parse(const std::string& text) {
    try {
        auto document = std::make_shared<const nlohmann::json>(
            nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false));
        if (document->is_discarded()) return std::nullopt;
        const nlohmann::json* root = document.get();
        return JsonValue(std::make_shared<const Node>(Node{std::move(document), root}));
    } catch (const std::exception&) {
        // Only running out of memory gets here; it reads as unusable text like any other.
        return std::nullopt;
    }
}

bool JsonValue::IsObject() const {
    return node && node->value->is_object();
}
bool JsonValue::IsArray() const {
    return node && node->value->is_array();
}
bool JsonValue::IsNumber() const {
    return node && node->value->is_number();
}
bool JsonValue::IsString() const {
    return node && node->value->is_string();
}

size_t JsonValue::Size() const {
    return IsObject() || IsArray() ? node->value->size() : 0;
}

JsonValue JsonValue::At(size_t index) const {
    if (!IsArray() || index >= node->value->size()) return {};
    return JsonValue(std::make_shared<const Node>(Node{node->document, &(*node->value)[index]}));
}

bool JsonValue::Has(const std::string& key) const {
    return IsObject() && node->value->contains(key);
}

JsonValue JsonValue::Get(const std::string& key) const {
    if (!IsObject()) return {};
    const auto it = node->value->find(key);
    if (it == node->value->end()) return {};
    return JsonValue(std::make_shared<const Node>(Node{node->document, &*it}));
}

int JsonValue::AsInt(int def) const {
    if (!IsNumber()) return def;
    const nlohmann::json& v = *node->value;
    if (v.is_number_integer()) {
        // Unsigned and signed 64-bit members both land here; only what fits 32 bits is an int.
        if (v.is_number_unsigned()) {
            const auto u = v.get<uint64_t>();
            return u <= uint64_t(INT_MAX) ? int(u) : def;
        }
        const auto i = v.get<int64_t>();
        return i >= INT_MIN && i <= INT_MAX ? int(i) : def;
    }
    // A whole number written with a fraction part (12.0) is still that whole number.
    const double d = v.get<double>();
    if (d != std::trunc(d) || d < double(INT_MIN) || d > double(INT_MAX)) return def;
    return int(d);
}

float JsonValue::AsFloat(float def) const {
    return IsNumber() ? node->value->get<float>() : def;
}

std::string JsonValue::AsString(const std::string& def) const {
    return IsString() ? node->value->get<std::string>() : def;
}

int JsonValue::GetInt(const std::string& key, int def) const {
    return Get(key).AsInt(def);
}

float JsonValue::GetFloat(const std::string& key, float def) const {
    return Get(key).AsFloat(def);
}

std::string JsonValue::GetString(const std::string& key, const std::string& def) const {
    return Get(key).AsString(def);
}

std::string JsonQuote(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine

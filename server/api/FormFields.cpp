/*
 * Splits form or query text into a map of decoded fields. ParseFormFields cuts at "&" and at the
 * first "=" before Decode undoes the escapes, so "%26" stays part of a value as "&". One bad
 * escape or repeated key refuses the whole text.
 */
#include "api/FormFields.h"

namespace server {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both hex digits must lie inside the text: "%4" is refused, while "%41" gives 4 * 16
            // + 1 = 65, the letter A.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<FormFields> ParseFormFields(std::string_view text, std::string& error) {
    FormFields fields;
    while (!text.empty()) {
        const std::size_t end = text.find('&');
        const std::string_view pair = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        auto key = Decode(pair.substr(0, equals));
        // A key without "=" gets an empty value, and "a=b=c" gives "b=c".
        auto value =
            Decode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        if (!key || !value) {
            error = "malformed %-escape";
            return std::nullopt;
        }
        // Keys are compared after decoding, so "a=1&%61=2" counts as a repeat.
        if (!fields.emplace(std::move(*key), std::move(*value)).second) {
            error = "field given twice";
            return std::nullopt;
        }
    }
    return fields;
}

}  // namespace server

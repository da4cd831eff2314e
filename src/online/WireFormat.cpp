#include "online/WireFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace online {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

}  // namespace

std::string FloatText(float value) {
    if (!std::isfinite(value)) return "0";
    char text[64];
    // Seven significant digits in fixed notation, then the zeros of the fraction dropped: the
    // general format of a float without its exponent.
    const double v = value;
    const int wholeDigits = v == 0 ? 1 : std::max(1, int(std::floor(std::log10(std::fabs(v)))) + 1);
    const int decimals = std::max(0, 7 - wholeDigits);
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    std::string s = text;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

bool IsBlankAnswer(const std::string& answer) {
    return std::all_of(answer.begin(), answer.end(), IsSpace);
}

std::optional<int> ReadPlainNumber(const std::string& answer) {
    size_t first = 0, last = answer.size();
    while (first < last && IsSpace(answer[first])) ++first;
    while (last > first && IsSpace(answer[last - 1])) --last;
    // from_chars takes no "+", which a decimal integer written by a server never has anyway.
    int value = 0;
    const char* begin = answer.data() + first;
    const char* end = answer.data() + last;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (first == last || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<engine::JsonValue> ReadJsonList(const std::string& answer,
                                              const std::string& member) {
    const std::string key = engine::JsonQuote(member);
    const auto wrapped = engine::JsonValue::Parse("{" + key + ":" + answer + "}");
    if (!wrapped) return std::nullopt;
    engine::JsonValue list = wrapped->Get(member);
    if (!list.IsArray()) return std::nullopt;
    return list;
}

}  // namespace online

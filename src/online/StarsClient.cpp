#include "online/StarsClient.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "online/ServerAddress.h"
#include "platform/services/Json.h"

namespace online {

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

std::shared_ptr<engine::HttpRequest> RequestStarsForThisLevel(const std::string& uid,
                                                              float bestTime, int level,
                                                              const std::string& name) {
    return engine::HttpClient::Instance().PostForm(
        ServerBaseUrl() + "dn_get_starts_for_this_level.php", {{"uid", uid},
                                                               {"time", FloatText(bestTime)},
                                                               {"level", std::to_string(level)},
                                                               {"name", name}});
}

std::optional<int> CountBetterTimes(const std::string& answer) {
    // Read as the list member of a wrapping object, as every list answer is.
    auto doc = engine::JsonValue::Parse("{\"loadedElements\":" + answer + "}");
    if (!doc) return std::nullopt;
    const engine::JsonValue list = doc->Get("loadedElements");
    if (!list.IsArray()) return std::nullopt;
    return int(list.Size());
}

}  // namespace online

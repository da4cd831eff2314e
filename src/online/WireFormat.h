#pragma once
#include <optional>
#include <string>

#include "platform/services/Json.h"

namespace online {

// A float form field (a time) as the server reads it: at most 7 significant digits, a point as
// the decimal separator and no exponent (83 gives "83", 48.25 gives "48.25").
std::string FloatText(float value);

// A plain-number answer: a decimal integer with white space around it allowed. Anything else,
// an empty answer included, is nothing.
std::optional<int> ReadPlainNumber(const std::string& answer);

// True when the answer holds nothing but white space.
bool IsBlankAnswer(const std::string& answer);

// A JSON list answer (a bare array of objects), read as the value of the named member of a
// wrapping object, as every list answer is read; its records are then read by member name.
// Nothing when the member is not an array after wrapping.
std::optional<engine::JsonValue> ReadJsonList(const std::string& answer, const std::string& member);

}  // namespace online

#pragma once
#include <string>

// Formats a time in seconds for display. Codes: "00.0", "00.00", "00.000", "#00.000", "#0.0"
// (seconds within the minute ":" fraction), "#0:00", "#00:00" (minutes ":" seconds) and
// "0:00.0", "0:00.00", "0:00.000", "#0:00.0", "#0:00.00", "#0:00.000" (minutes ":" seconds "."
// fraction). Fractions are cut, never rounded up. Any other code gives "error".
std::string FloatToTime(float toConvert, const std::string& format);

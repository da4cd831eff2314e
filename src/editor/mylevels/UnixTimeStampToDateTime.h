#pragma once
#include <cstdint>
#include <string>

// A board's creation time as the my levels panel shows it: 1970-01-01 00:00:00 plus the
// seconds, written "dd/MM/yyyy H:mm:ss" (the hour without a leading zero), with no time-zone
// shift. 0 gives "01/01/1970 0:00:00".
std::string UnixTimeStampToDateTime(std::int64_t seconds);

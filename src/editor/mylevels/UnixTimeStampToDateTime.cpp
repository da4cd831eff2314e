/*
 * Formats Unix seconds as a UTC date and time, day first and with the hour unpadded: 0 gives
 * 01/01/1970 0:00:00. CivilFromDays turns the whole days into the date and the remaining seconds
 * give the clock.
 */
#include "editor/mylevels/UnixTimeStampToDateTime.h"

#include <cstdio>

namespace {

struct Date {
    std::int64_t year;
    int month, day;
};

// The civil date of a day count from 1970-01-01 (proleptic Gregorian), by whole 400-year eras.
Date CivilFromDays(std::int64_t days) {
    // Counts from 0000-03-01 instead, so a leap day falls at the end of its year. Month index 0 is
    // then March, and January and February belong to the next civil year.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = int(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

std::string UnixTimeStampToDateTime(std::int64_t seconds) {
    constexpr std::int64_t kDay = 86400;
    std::int64_t days = seconds / kDay, rest = seconds % kDay;
    // Division truncates toward zero, so times before 1970 borrow a day: -1 becomes day -1 with
    // 86399 seconds, 31/12/1969 23:59:59.
    if (rest < 0) rest += kDay, --days;
    const Date d = CivilFromDays(days);
    char text[64];
    std::snprintf(text, sizeof text, "%02d/%02d/%04lld %d:%02d:%02d", d.day, d.month,
                  (long long)d.year, int(rest / 3600), int(rest / 60 % 60), int(rest % 60));
    return text;
}

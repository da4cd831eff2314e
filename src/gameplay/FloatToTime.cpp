#include "gameplay/FloatToTime.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

enum class Part { Minutes, Seconds, Tenths, Hundredths, Thousandths };

struct Field {
    Part part;
    int minDigits;
};

// The first two fields are joined by ":", a third one follows after ".".
struct Layout {
    std::string_view code;
    int fieldCount;
    std::array<Field, 3> fields;
};

constexpr Part kM = Part::Minutes;
constexpr Part kS = Part::Seconds;

constexpr std::array<Layout, 13> kLayouts{{
    {"00.0", 2, {{{kS, 2}, {Part::Tenths, 1}}}},
    {"00.00", 2, {{{kS, 2}, {Part::Hundredths, 2}}}},
    {"00.000", 2, {{{kS, 2}, {Part::Thousandths, 3}}}},
    {"#00.000", 2, {{{kS, 2}, {Part::Thousandths, 3}}}},
    {"#0.0", 2, {{{kS, 1}, {Part::Tenths, 1}}}},
    {"#0:00", 2, {{{kM, 1}, {kS, 2}}}},
    {"#00:00", 2, {{{kM, 2}, {kS, 2}}}},
    {"0:00.0", 3, {{{kM, 1}, {kS, 2}, {Part::Tenths, 1}}}},
    {"0:00.00", 3, {{{kM, 1}, {kS, 2}, {Part::Hundredths, 2}}}},
    {"0:00.000", 3, {{{kM, 1}, {kS, 2}, {Part::Thousandths, 3}}}},
    {"#0:00.0", 3, {{{kM, 1}, {kS, 2}, {Part::Tenths, 1}}}},
    {"#0:00.00", 3, {{{kM, 1}, {kS, 2}, {Part::Hundredths, 2}}}},
    {"#0:00.000", 3, {{{kM, 1}, {kS, 2}, {Part::Thousandths, 3}}}},
}};

// Every step stays in single precision: the digits shown depend on the float rounding of
// t * k, and recorded times must read the same as they always have.
float Fraction(float t, float k) {
    return std::floor(std::fmod(t * k, k));
}

float Value(float t, Part part) {
    switch (part) {
        case Part::Minutes:
            return std::floor(t / 60.0f);
        case Part::Seconds:
            return std::fmod(std::floor(t), 60.0f);
        case Part::Tenths:
            return Fraction(t, 10.0f);
        case Part::Hundredths:
            return Fraction(t, 100.0f);
        case Part::Thousandths:
            return Fraction(t, 1000.0f);
    }
    return 0.0f;
}

// The whole number v with at least minDigits digits, zero-padded after any sign; a negative zero
// shows as zero.
void AppendPadded(std::string& out, float v, int minDigits) {
    if (v < 0.0f) out += '-';
    char digits[64];
    const int length = std::snprintf(digits, sizeof digits, "%.0f", double(std::fabs(v)));
    for (int i = length; i < minDigits; ++i) out += '0';
    out += digits;
}

}  // namespace

std::string FloatToTime(float toConvert, const std::string& format) {
    for (const Layout& layout : kLayouts) {
        if (layout.code != format) continue;
        std::string out;
        for (int i = 0; i < layout.fieldCount; ++i) {
            if (i > 0) out += i == 1 ? ':' : '.';
            const Field& field = layout.fields[size_t(i)];
            AppendPadded(out, Value(toConvert, field.part), field.minDigits);
        }
        return out;
    }
    return "error";
}

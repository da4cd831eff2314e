#include <gtest/gtest.h>

#include <string>

#include "gameplay/FloatToTime.h"

namespace {

struct TimeCase {
    float seconds;
    std::string format;
    std::string expected;
};

class FloatToTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(FloatToTimeTest, FormatsAsExpected) {
    const TimeCase& c = GetParam();
    EXPECT_EQ(FloatToTime(c.seconds, c.format), c.expected)
        << c.seconds << " with \"" << c.format << "\"";
}

// Every code at 75.25 s (1 min 15.25 s): the codes without minutes drop the minute.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, FloatToTimeTest,
    ::testing::Values(TimeCase{75.25f, "00.0", "15:2"}, TimeCase{75.25f, "00.00", "15:25"},
                      TimeCase{75.25f, "00.000", "15:250"}, TimeCase{75.25f, "#00.000", "15:250"},
                      TimeCase{75.25f, "#0.0", "15:2"}, TimeCase{75.25f, "#0:00", "1:15"},
                      TimeCase{75.25f, "#00:00", "01:15"}, TimeCase{75.25f, "0:00.0", "1:15.2"},
                      TimeCase{75.25f, "0:00.00", "1:15.25"},
                      TimeCase{75.25f, "0:00.000", "1:15.250"},
                      TimeCase{75.25f, "#0:00.0", "1:15.2"},
                      TimeCase{75.25f, "#0:00.00", "1:15.25"},
                      TimeCase{75.25f, "#0:00.000", "1:15.250"}));

// Padding: one-digit seconds show "05" or "5" by the code, and zero still shows its digits.
INSTANTIATE_TEST_SUITE_P(
    Padding, FloatToTimeTest,
    ::testing::Values(TimeCase{5.5f, "00.0", "05:5"}, TimeCase{5.5f, "#0.0", "5:5"},
                      TimeCase{5.5f, "#00:00", "00:05"}, TimeCase{5.5f, "#0:00", "0:05"},
                      TimeCase{5.05f, "00.000", "05:050"}, TimeCase{0.0f, "0:00.000", "0:00.000"},
                      TimeCase{0.0f, "#00.000", "00:000"}, TimeCase{0.0f, "#0.0", "0:0"}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, FloatToTimeTest,
    ::testing::Values(
        // The fraction is cut, never rounded up into the next second.
        TimeCase{59.99f, "0:00.0", "0:59.9"}, TimeCase{599.999f, "0:00.00", "9:59.99"},
        // Minutes have no upper bound.
        TimeCase{3600.0f, "#0:00", "60:00"}, TimeCase{4500.0f, "0:00.0", "75:00.0"},
        // The seconds-only codes wrap at each minute.
        TimeCase{3600.0f, "00.00", "00:00"}, TimeCase{119.5f, "#0.0", "59:5"}));

// Each of these fails when the fraction is worked out in double precision, or as
// (t - floor(t)) * k, instead of floor(fmodf(t * k, k)) in single precision.
INSTANTIATE_TEST_SUITE_P(SinglePrecision, FloatToTimeTest,
                         ::testing::Values(TimeCase{0.01f, "0:00.00", "0:00.01"},
                                           TimeCase{0.005f, "0:00.000", "0:00.005"},
                                           TimeCase{1.005f, "0:00.000", "0:01.005"},
                                           TimeCase{1.01f, "#0:00.00", "0:01.01"},
                                           TimeCase{100000.7f, "0:00.000", "1666:40.704"},
                                           TimeCase{100000.7f, "0:00.0", "1666:40.7"}));

INSTANTIATE_TEST_SUITE_P(UnknownCodes, FloatToTimeTest,
                         ::testing::Values(TimeCase{75.25f, "0.00.0", "error"},
                                           TimeCase{75.25f, "", "error"},
                                           TimeCase{75.25f, "0:00.0 ", "error"},
                                           TimeCase{75.25f, "0:00", "error"},
                                           TimeCase{75.25f, "#0:00.0000", "error"}));

}  // namespace

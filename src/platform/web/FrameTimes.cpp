/*
 * Keeps a sliding window of frame durations and sums it up as JSON on request, emptying the window
 * each time.
 */
#include "platform/web/FrameTimes.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace engine::web {
namespace {
std::vector<double>& Kept() {
    static std::vector<double> kept;
    return kept;
}
}  // namespace

void FrameTimes::Record(double ms) {
    std::vector<double>& kept = Kept();
    if (kept.size() >= size_t(kKept)) kept.erase(kept.begin());
    kept.push_back(ms);
}

std::string FrameTimes::TakeSummary() {
    std::vector<double> times = std::move(Kept());
    // A moved-from vector has no guaranteed content, so it is cleared explicitly.
    Kept().clear();
    if (times.empty()) return R"({"frames":0})";
    double sum = 0;
    for (double t : times) sum += t;
    std::sort(times.begin(), times.end());
    // Index into the sorted times: 600 frames give 570, a single frame gives 0.
    const double p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
    char text[160];
    std::snprintf(text, sizeof text, R"({"frames":%zu,"meanMs":%.3f,"p95Ms":%.3f,"maxMs":%.3f})",
                  times.size(), sum / double(times.size()), p95, times.back());
    return text;
}

}  // namespace engine::web

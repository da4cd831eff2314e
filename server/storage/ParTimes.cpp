#include "storage/ParTimes.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {
// The game's physics step, in seconds: a solution of N steps takes N / 40 s.
constexpr double kStepSeconds = 0.025;
constexpr double kSlowestParFactor = 4;
constexpr int kMostStars = 10;
}  // namespace

std::string ParUid(int rank) {
    return "par-" + std::to_string(rank);
}

std::string ParName(int rank) {
    // Beating this par and none faster leaves rank - 1 better times: 11 - rank stars.
    return "Par " + std::to_string(kMostStars + 1 - rank) + "\u2605";
}

std::vector<ParTime> ClassicParTimes() {
    std::vector<ParTime> pars;
    for (const auto& [level, steps] : ClassicSolutionSteps()) {
        const double solution = steps * kStepSeconds;
        for (int rank = 1; rank <= kParTimesPerLevel; ++rank) {
            const double factor =
                1 + (kSlowestParFactor - 1) * (rank - 1) / double(kParTimesPerLevel - 1);
            pars.push_back({level, rank, std::max(1.0, std::floor(solution * factor))});
        }
    }
    return pars;
}

}  // namespace server

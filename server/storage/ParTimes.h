#pragma once
#include <map>
#include <string>
#include <vector>

namespace server {

// A rival's time on a classic level, worked out from the level's recorded solution, so that a
// player alone on a server (the game's embedded one) still earns stars by how fast they are.
struct ParTime {
    int level = 0;
    // 1 for the fastest (the solution's own time) to kParTimesPerLevel (four times it).
    int rank = 0;
    double seconds = 0;
};

inline constexpr int kParTimesPerLevel = 9;

// Par times stand in the rankings under these uids, which hold a '-' that no player's uid may
// hold, so no request can write over them.
std::string ParUid(int rank);
inline constexpr const char* kParUidPattern = "par-%";
// "Par 10★" for the fastest: the stars a time just below it earns.
std::string ParName(int rank);

// Nine par times for every classic level with a solution: from the solution's time up to four
// times it, evenly spaced, in whole seconds as the game stores its best times (cut down, so that
// a play as fast as the recording, which the game rounds to a whole second, ties with the
// fastest par and ranks after it).
std::vector<ParTime> ClassicParTimes();

// Classic level number to the length of its recorded solution in physics steps (the step of its
// last input line), read from levels/classic when the server is built.
const std::map<int, int>& ClassicSolutionSteps();

}  // namespace server

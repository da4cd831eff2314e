#pragma once
#include <string>

namespace shell {
// The play's state as one line of JSON: flags and counters of the gameplay manager, the score,
// and every board element (name, tag, x, y) sorted by name, then x, then y.
std::string DumpState(long step);
}  // namespace shell

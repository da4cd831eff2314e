#pragma once
#include <string>
#include <vector>

namespace shell {

// Runs a board or scene without a window: every step is one frame of one physics step.
// Returns the process exit status: 0, or 2 after writing a one-line error for bad input.
int RunHeadless(const std::vector<std::string>& args);

}  // namespace shell

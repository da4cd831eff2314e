#pragma once

namespace content {
// Registers the classic level scenes "01_level_N", each built from its board.
void RegisterClassicLevelScenes();
// The number of the highest classic level that exists.
int ClassicLevelCount();
}  // namespace content

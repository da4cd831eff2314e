#pragma once

namespace content {
// Registers the time challenge's scene "01_time": the frame, the gameplay manager, the player
// and the gate. The manager generates the rest of the board around them.
void RegisterTimeChallengeScene();
}  // namespace content

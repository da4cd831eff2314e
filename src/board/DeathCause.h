#pragma once

// What ended a play in game over, named on the game-over panel. Each lethal hit passes its own
// cause where it decides that the hit kills.
enum class DeathCause {
    None,       // the play ended without a named cause (a players' level whose player is gone)
    Crushed,    // a stone or a diamond fell on the player or came too close
    Caught,     // a monster reached the player
    Burnt,      // the player walked into lava or lava spread onto them
    BlownUp,    // a blast removed the player
    OutOfTime,  // the time challenge's clock ran out
};

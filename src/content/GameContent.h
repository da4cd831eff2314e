#pragma once

namespace content {
// Registers every template, sound and scene of the game. Safe to call more than once.
void RegisterGameContent();
}  // namespace content

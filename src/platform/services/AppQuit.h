#pragma once

namespace engine {

// Leaving the app from within the game. A windowed run ends after the frame in which a quit was
// asked for, as when its window is closed; a headless run only records the request.
void RequestQuit();
bool QuitRequested();
// Forgets a request, for a new run of the loop (and for tests).
void ClearQuitRequest();

}  // namespace engine

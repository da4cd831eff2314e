#pragma once

namespace engine {

// Leaving the app from within the game. A windowed run ends after the frame in which a quit was
// asked for, as when its window is closed; a headless run only records the request.
void RequestQuit();
bool QuitRequested();
// Forgets a request, for a new run of the loop (and for tests).
void ClearQuitRequest();
// Whether the app can end itself: a page in a browser cannot close its tab, so the web build
// says no and the game offers no quit.
bool CanQuit();
void SetCanQuit(bool can);

}  // namespace engine

/*
 * Keeps two process-wide flags behind plain functions: a quit request that stays set until
 * cleared, and whether quitting is possible, which RequestQuit itself does not check.
 */
#include "platform/services/AppQuit.h"

#include "platform/core/Log.h"

namespace engine {
namespace {
bool& Requested() {
    static bool requested = false;
    return requested;
}
bool& Possible() {
    static bool possible = true;
    return possible;
}
}  // namespace

void RequestQuit() {
    Log::Info("quit asked for");
    Requested() = true;
}

bool QuitRequested() {
    return Requested();
}

void ClearQuitRequest() {
    Requested() = false;
}

bool CanQuit() {
    return Possible();
}

void SetCanQuit(bool can) {
    Possible() = can;
}

}  // namespace engine

#include "platform/services/AppQuit.h"

#include "platform/core/Log.h"

namespace engine {
namespace {
bool& Requested() {
    static bool requested = false;
    return requested;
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

}  // namespace engine

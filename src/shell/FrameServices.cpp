#include "shell/FrameServices.h"

#include "platform/core/World.h"
#include "platform/services/HttpClient.h"
#include "platform/services/PreferencesStore.h"

namespace shell {

void InstallFrameServices(engine::World& world) {
    // An answer that came in while the loop waited for the display is handed over before the
    // frame's routines run, so a routine that sends one request a frame gets its answer in the
    // next frame instead of the one after.
    world.startOfFrame.push_back([] { engine::HttpClient::Instance().Poll(); });
    world.endOfFrame.push_back([] { engine::Preferences::Current().Commit(); });
    world.endOfFrame.push_back([] { engine::HttpClient::Instance().Poll(); });
}

}  // namespace shell

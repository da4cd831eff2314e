/*
 * Appends two callbacks to a world's end-of-frame list; each looks up its service when it runs, so
 * a preferences store replaced later is still the one committed. Installing twice on one world
 * would run both twice per frame.
 */
#include "shell/FrameServices.h"

#include "platform/core/World.h"
#include "platform/services/HttpClient.h"
#include "platform/services/PreferencesStore.h"

namespace shell {

void InstallFrameServices(engine::World& world) {
    world.endOfFrame.push_back([] { engine::Preferences::Current().Commit(); });
    world.endOfFrame.push_back([] { engine::HttpClient::Instance().Poll(); });
}

}  // namespace shell

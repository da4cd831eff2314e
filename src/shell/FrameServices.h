#pragma once

namespace engine {
class World;
}

namespace shell {
// Work the world does at the end of every frame: commit the preferences written in the frame
// and hand finished HTTP answers to their waiting routines.
void InstallFrameServices(engine::World& world);
}  // namespace shell

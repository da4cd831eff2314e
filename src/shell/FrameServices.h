#pragma once

namespace engine {
class World;
}

namespace shell {
// Work the world does around every frame: hand finished HTTP answers to their waiting routines
// at its start and its end, and commit the preferences written in the frame at its end.
void InstallFrameServices(engine::World& world);
}  // namespace shell

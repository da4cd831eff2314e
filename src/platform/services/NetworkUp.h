#pragma once

namespace engine {

// Whether the device is on a network at all: on the desktop, some interface other than loopback
// is up and running; in a browser, the browser says it is online. Each build links one.
bool NetworkUp();

}  // namespace engine

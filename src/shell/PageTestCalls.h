#pragma once

namespace engine {
class World;
}

namespace shell {

// Registers the page calls through which the web build's browser test drives the game (the
// desktop build registers them too, so they are tested without a browser):
//   "replay"  "SCENE\n" then an input file of the headless runner: loads SCENE at once and
//             applies the file's input by physics step, with frames of one step each and the
//             random source seeded from a first line "# seed S" (1 without one), as the runner
//             does; "" when started, else the error.
//   "state"   the play's state as the runner's dump (JSON).
//   "prefInt" the stored whole number under the key given.
//   "setBestClassicTime" "LEVEL SECONDS": PlayerPrefsManager::SetBestClassicTime, as a finished
//             level would call it.
//   "touchTargets" every control the pointer can press now, as JSON
//             [{"name":s,"x":f,"y":f,"w":f,"h":f,"touchW":f,"touchH":f}...]: its rect in
//             window pixels and the size that takes a touch (UiSystem::minimumTouchPx).
void RegisterPageTestCalls(engine::World& world);

}  // namespace shell

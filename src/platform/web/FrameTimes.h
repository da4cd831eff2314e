#pragma once
#include <string>

namespace engine::web {

// The game's own work per animation frame (events, physics steps, update, drawing), kept for
// the last frames so the page can report it.
class FrameTimes {
public:
    static constexpr int kKept = 600;
    static void Record(double ms);
    // {"frames":n,"meanMs":f,"p95Ms":f,"maxMs":f} over the frames kept, then forgets them.
    static std::string TakeSummary();
};

}  // namespace engine::web

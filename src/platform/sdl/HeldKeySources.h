#pragma once
#include <array>
#include <compare>
#include <set>

#include "platform/core/Input.h"

namespace engine {

// One physical control that can hold a logical key: a keyboard key, a gamepad button or a
// direction of a gamepad stick.
struct KeySource {
    static constexpr int kKeyboard = -1;  // gamepads use their (non-negative) instance id
    int device = kKeyboard;
    int code = 0;
    auto operator<=>(const KeySource&) const = default;
};

// Several controls drive the same logical key (the Up arrow, W, the d-pad, the stick), so a key
// stays held until the last control holding it lets go.
class HeldKeySources {
public:
    void Press(Key key, KeySource source);
    void Release(Key key, KeySource source);
    // Lets go of everything one device holds, e.g. when a gamepad is unplugged mid-press.
    void ReleaseDevice(int device);

private:
    void Publish(Key key) const;

    std::array<std::set<KeySource>, size_t(Key::Count)> held;
};

}  // namespace engine

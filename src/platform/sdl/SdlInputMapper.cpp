#include "platform/sdl/SdlInputMapper.h"

#include <cmath>
#include <iterator>

namespace engine {
namespace {

struct KeyBinding {
    SDL_Scancode scancode;
    Key key;
    bool letter;  // a letter types text while a text field has focus
};

// Scancodes, so WASD stays where it is on any keyboard layout.
constexpr KeyBinding kKeyBindings[] = {
    {SDL_SCANCODE_UP, Key::Up, false},
    {SDL_SCANCODE_DOWN, Key::Down, false},
    {SDL_SCANCODE_LEFT, Key::Left, false},
    {SDL_SCANCODE_RIGHT, Key::Right, false},
    {SDL_SCANCODE_W, Key::Up, true},
    {SDL_SCANCODE_S, Key::Down, true},
    {SDL_SCANCODE_A, Key::Left, true},
    {SDL_SCANCODE_D, Key::Right, true},
    {SDL_SCANCODE_ESCAPE, Key::Pause, false},
    {SDL_SCANCODE_AC_BACK, Key::Pause, false},  // the phone's back button
    {SDL_SCANCODE_BACKSPACE, Key::Backspace, false},
    {SDL_SCANCODE_RETURN, Key::Enter, false},
    {SDL_SCANCODE_KP_ENTER, Key::Enter, false},
    {SDL_SCANCODE_F11, Key::Fullscreen, false},
    {SDL_SCANCODE_B, Key::Bomb, true},
    {SDL_SCANCODE_TAB, Key::WholeBoard, false},
    {SDL_SCANCODE_M, Key::WholeBoard, true},
    {SDL_SCANCODE_PAGEUP, Key::PageUp, false},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown, false},
    // The number row, from the key left of 1 to the one left of Backspace, picks the editor's
    // tools; digits type text while a field has focus.
    {SDL_SCANCODE_GRAVE, Key::Grave, true},
    {SDL_SCANCODE_1, Key::Digit1, true},
    {SDL_SCANCODE_2, Key::Digit2, true},
    {SDL_SCANCODE_3, Key::Digit3, true},
    {SDL_SCANCODE_4, Key::Digit4, true},
    {SDL_SCANCODE_5, Key::Digit5, true},
    {SDL_SCANCODE_6, Key::Digit6, true},
    {SDL_SCANCODE_7, Key::Digit7, true},
    {SDL_SCANCODE_8, Key::Digit8, true},
    {SDL_SCANCODE_9, Key::Digit9, true},
    {SDL_SCANCODE_0, Key::Digit0, true},
    {SDL_SCANCODE_MINUS, Key::Minus, true},
    {SDL_SCANCODE_EQUALS, Key::Equals, true},
    {SDL_SCANCODE_DELETE, Key::Delete, false},
};

// Keys pressed with Ctrl held: they stand for a command instead of their own key (Ctrl+S saves
// and does not step down). Unlike the moves, they go by the letter the key types, as everywhere
// else on the desktop: on a German keyboard Z and Y trade places. A layout that types no Latin
// letter there (Russian) goes by where the key sits on the US layout, as desktop programs do.
struct ChordBinding {
    SDL_Keycode letter;
    SDL_Scancode usPosition;
    bool shift;
    Key key;
};

constexpr ChordBinding kControlChords[] = {
    {SDLK_s, SDL_SCANCODE_S, false, Key::Save},
    {SDLK_z, SDL_SCANCODE_Z, false, Key::Undo},
    {SDLK_z, SDL_SCANCODE_Z, true, Key::Redo},
    {SDLK_y, SDL_SCANCODE_Y, false, Key::Redo},
};

const ChordBinding* FindChord(const SDL_Keysym& keysym) {
    if (!(keysym.mod & KMOD_CTRL)) return nullptr;
    const bool shift = (keysym.mod & KMOD_SHIFT) != 0;
    const bool latin = keysym.sym >= SDLK_a && keysym.sym <= SDLK_z;
    for (const auto& chord : kControlChords) {
        const bool same = latin ? chord.letter == keysym.sym : chord.usPosition == keysym.scancode;
        if (same && chord.shift == shift) return &chord;
    }
    return nullptr;
}

// A linear search is enough for this short table. Scancodes are unique in it, while several of
// them may lead to the same key, as the up arrow and W do. Returns null for an unbound key, which
// HandleKey then ignores.
const KeyBinding* FindBinding(SDL_Scancode scancode) {
    for (const auto& binding : kKeyBindings)
        if (binding.scancode == scancode) return &binding;
    return nullptr;
}

std::optional<Key> PadButtonKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Pause;
        // A confirms a panel's default button, B backs out as Escape does.
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Enter;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::Pause;
        case SDL_CONTROLLER_BUTTON_X:
            return Key::Bomb;
        case SDL_CONTROLLER_BUTTON_Y:
            return Key::WholeBoard;
        // The shoulder buttons page through a list, as PageUp and PageDown do.
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Key::PageUp;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Key::PageDown;
        default:
            return std::nullopt;
    }
}

// Stick directions share the code space of buttons; offset them so they never collide.
constexpr int kStickCodeBase = 1000;

}  // namespace

void SdlInputMapper::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            HandleKey(event.key, true);
            break;
        case SDL_KEYUP:
            HandleKey(event.key, false);
            break;
        case SDL_TEXTINPUT:
            Input::AddTypedText(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
            HandleMouseButton(event.button, true);
            break;
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button, false);
            break;
        case SDL_MOUSEMOTION:
            // Motion says nothing new about the button, so the current held state is passed back
            // unchanged and a drag goes on.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::SetPointer(event.motion.x * PixelScaleX(), event.motion.y * PixelScaleY(),
                                  Input::PointerHeld());
            break;
        case SDL_MOUSEWHEEL:
            HandleWheel(event.wheel);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, event.type);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            HandlePadButton(event.cbutton, true);
            break;
        case SDL_CONTROLLERBUTTONUP:
            HandlePadButton(event.cbutton, false);
            break;
        case SDL_CONTROLLERAXISMOTION:
            HandlePadAxis(event.caxis);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // An unplugged pad can no longer report its own releases. The id here is the same
            // instance id that the button and axis handlers use as the source's device.
            keys.ReleaseDevice(event.cdevice.which);
            break;
        default:
            break;
    }
}

void SdlInputMapper::HandleKey(const SDL_KeyboardEvent& key, bool down) {
    const SDL_Scancode scancode = key.keysym.scancode;
    const KeyBinding* binding = FindBinding(scancode);
    const KeySource source{KeySource::kKeyboard, int(scancode)};
    if (!down) {
        // Always honoured, so a letter held when a text field took focus does not stick, and
        // a chord ends whether Ctrl or the letter is let go first.
        if (binding) keys.Release(binding->key, source);
        for (const auto& chord : kControlChords) keys.Release(chord.key, source);
        return;
    }
    if (const ChordBinding* chord = FindChord(key.keysym)) {
        keys.Press(chord->key, source);
        return;
    }
    if (!binding) return;
    // With Ctrl held, letters and digits are part of a shortcut, not a move or a tool.
    const bool control = (key.keysym.mod & KMOD_CTRL) != 0;
    if (!(binding->letter && (textInputActive || control))) keys.Press(binding->key, source);
}

void SdlInputMapper::HandleMouseButton(const SDL_MouseButtonEvent& button, bool down) {
    // Touches also arrive as mouse events; the finger events already carry them.
    if (button.which == SDL_TOUCH_MOUSEID) return;
    const float x = button.x * PixelScaleX(), y = button.y * PixelScaleY();
    if (button.button == SDL_BUTTON_RIGHT || button.button == SDL_BUTTON_MIDDLE) {
        Input::SetPointer(x, y, Input::PointerHeld());
        // Either button drags; letting go of one while the other is held ends the drag too.
        Input::SetSecondaryPointer(down);
        return;
    }
    if (button.button != SDL_BUTTON_LEFT) return;
    Input::SetPointer(x, y, down);
}

void SdlInputMapper::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    // Likewise a mouse can be reported as a touch; the mouse events already carry it.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    if (type == SDL_FINGERDOWN) Input::NoteTouch();
    TrackPinch(finger, type);
    if (type == SDL_FINGERDOWN && !primaryFinger) primaryFinger = finger.fingerId;
    if (primaryFinger != finger.fingerId) return;
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    const bool held = type != SDL_FINGERUP;
    Input::SetPointer(finger.x * float(width), finger.y * float(height), held);
    if (!held) primaryFinger.reset();
}

void SdlInputMapper::TrackPinch(const SDL_TouchFingerEvent& finger, Uint32 type) {
    if (type == SDL_FINGERUP) {
        fingers.erase(finger.fingerId);
        ReportGesture();
        return;
    }
    const auto was = fingers.find(finger.fingerId);
    if (type == SDL_FINGERMOTION && was != fingers.end() && fingers.size() == 2) {
        const auto& other = fingers.begin()->first == finger.fingerId ? fingers.rbegin()->second
                                                                      : fingers.begin()->second;
        const float before =
            std::hypot(was->second.first - other.first, was->second.second - other.second);
        const float after = std::hypot(finger.x - other.first, finger.y - other.second);
        // Fingers almost on one spot give no usable ratio.
        if (before > kMinPinchSpan && after > kMinPinchSpan) Input::AddPinch(after / before);
    }
    fingers[finger.fingerId] = {finger.x, finger.y};
    ReportGesture();
}

void SdlInputMapper::ReportGesture() {
    if (fingers.size() < 2) {
        Input::SetGesture(false, 0, 0);
        return;
    }
    const auto& a = fingers.begin()->second;
    const auto& b = std::next(fingers.begin())->second;
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    Input::SetGesture(true, (a.first + b.first) / 2 * float(width),
                      (a.second + b.second) / 2 * float(height));
}

void SdlInputMapper::HandleWheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.which == SDL_TOUCH_MOUSEID) return;
    const float amount = wheel.preciseY;
    // A flipped wheel reports its amount with the sign reversed, so negating it gives both
    // settings the same meaning. preciseY keeps the fractions of a step that smooth wheels and
    // trackpads send.
    Input::AddWheel(wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -amount : amount);
}

void SdlInputMapper::HandlePadButton(const SDL_ControllerButtonEvent& button, bool down) {
    const std::optional<Key> key = PadButtonKey(button.button);
    if (!key) return;
    // The release must name the same device and button as the press, so both build the source in
    // the same way.
    const KeySource source{int(button.which), int(button.button)};
    if (down)
        keys.Press(*key, source);
    else
        keys.Release(*key, source);
}

void SdlInputMapper::HandlePadAxis(const SDL_ControllerAxisEvent& axis) {
    // The raw range is -32768 to 32767, so full left comes out a hair below -1, which does no harm
    // to the threshold test.
    const float value = float(axis.value) / SDL_JOYSTICK_AXIS_MAX;
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        SetStickDirection(axis.which, axis.axis, value, Key::Left, Key::Right);
    else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY)  // SDL's y axis points down
        SetStickDirection(axis.which, axis.axis, value, Key::Up, Key::Down);
}

void SdlInputMapper::SetStickDirection(SDL_JoystickID pad, int axis, float value, Key negative,
                                       Key positive) {
    // Both directions of an axis share one source and differ by key. Each event settles both: at
    // 0.8 the negative key is released and the positive one pressed, and at 0.2 both are released,
    // so a stick flicked from one side to the other leaves nothing held.
    const KeySource source{int(pad), kStickCodeBase + axis};
    if (value < -kStickDeadZone)
        keys.Press(negative, source);
    else
        keys.Release(negative, source);
    if (value > kStickDeadZone)
        keys.Press(positive, source);
    else
        keys.Release(positive, source);
}

// Asked anew on each call, because the ratio can change when the window moves to another screen. A
// window without width gives 1 instead of a division by zero.
float SdlInputMapper::PixelScaleX() const {
    int points = 0, pixels = 0, unused = 0;
    SDL_GetWindowSize(window, &points, &unused);
    SDL_GetWindowSizeInPixels(window, &pixels, &unused);
    return points > 0 ? float(pixels) / float(points) : 1.f;
}

float SdlInputMapper::PixelScaleY() const {
    int points = 0, pixels = 0, unused = 0;
    SDL_GetWindowSize(window, &unused, &points);
    SDL_GetWindowSizeInPixels(window, &unused, &pixels);
    return points > 0 ? float(pixels) / float(points) : 1.f;
}

}  // namespace engine

/*
 * Keeps all input in one static State, which the writers fill and the readers return as it stands.
 * SetPointer and SetKey compare the new held value with the stored one and latch a press or
 * release edge when it changed. Those edges, the wheel, the pinch and the typed text gather until
 * EndFrame clears them, so it must run after the frame's readers. Held states, positions and the
 * world point outlast it.
 */
#include "platform/core/Input.h"

namespace engine {
namespace {
struct State {
    bool held = false, pressed = false, released = false;
    bool secondaryHeld = false;
    float x = 0, y = 0, wheel = 0, pinch = 1;
    bool keyHeld[int(Key::Count)] = {};
    bool keyPressed[int(Key::Count)] = {};
    bool keyReleased[int(Key::Count)] = {};
    std::string typed;
    bool hasWorld = false;
    float wx = 0, wy = 0;
    bool touchSeen = false;
    bool gesture = false;
    float gx = 0, gy = 0;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool Input::PointerHeld() {
    return S().held;
}
bool Input::PointerPressedThisFrame() {
    return S().pressed;
}
bool Input::PointerReleasedThisFrame() {
    return S().released;
}
float Input::PointerX() {
    return S().x;
}
float Input::PointerY() {
    return S().y;
}
bool Input::SecondaryPointerHeld() {
    return S().secondaryHeld;
}
float Input::Wheel() {
    return S().wheel;
}
bool Input::KeyHeld(Key key) {
    return S().keyHeld[int(key)];
}
bool Input::KeyPressedThisFrame(Key key) {
    return S().keyPressed[int(key)];
}
bool Input::KeyReleasedThisFrame(Key key) {
    return S().keyReleased[int(key)];
}
const std::string& Input::TypedText() {
    return S().typed;
}
bool Input::TouchSeen() {
    return S().touchSeen;
}
float Input::Pinch() {
    return S().pinch;
}
bool Input::GestureHeld() {
    return S().gesture;
}
float Input::GestureX() {
    return S().gx;
}
float Input::GestureY() {
    return S().gy;
}
bool Input::HasWorldPointerOverride() {
    return S().hasWorld;
}
float Input::WorldPointerX() {
    return S().wx;
}
float Input::WorldPointerY() {
    return S().wy;
}

void Input::SetPointer(float x, float y, bool held) {
    auto& s = S();
    s.x = x;
    s.y = y;
    // Edges are set here but not unset, so a tap that goes down and up within one frame leaves
    // pressed and released both true with held false.
    if (held && !s.held) s.pressed = true;
    if (!held && s.held) s.released = true;
    s.held = held;
}
void Input::SetSecondaryPointer(bool held) {
    S().secondaryHeld = held;
}
void Input::SetWorldPointerOverride(float x, float y) {
    S().hasWorld = true;
    S().wx = x;
    S().wy = y;
}
void Input::ClearWorldPointerOverride() {
    S().hasWorld = false;
}
void Input::SetKey(Key key, bool held) {
    auto& s = S();
    if (held && !s.keyHeld[int(key)]) s.keyPressed[int(key)] = true;
    if (!held && s.keyHeld[int(key)]) s.keyReleased[int(key)] = true;
    s.keyHeld[int(key)] = held;
}
void Input::AddWheel(float amount) {
    S().wheel += amount;
}
void Input::AddTypedText(const std::string& utf8) {
    S().typed += utf8;
}
void Input::NoteTouch() {
    S().touchSeen = true;
}
void Input::AddPinch(float factor) {
    // Factors of one frame multiply: 1.5 then 2 gives 3, which is why the neutral value is 1.
    S().pinch *= factor;
}
void Input::SetGesture(bool held, float x, float y) {
    auto& s = S();
    s.gesture = held;
    s.gx = x;
    s.gy = y;
}
void Input::EndFrame() {
    auto& s = S();
    s.pressed = s.released = false;
    s.wheel = 0;
    s.pinch = 1;
    s.typed.clear();
    // keyHeld stays, or the next SetKey for a key still down would count as a new press.
    for (int i = 0; i < int(Key::Count); ++i) s.keyPressed[i] = s.keyReleased[i] = false;
}
void Input::Reset() {
    // Forgets touchSeen and the held keys too, so a key still down counts as pressed again when
    // next reported.
    S() = State{};
}

}  // namespace engine

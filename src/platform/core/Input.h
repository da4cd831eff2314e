#pragma once
#include <string>

namespace engine {

// Logical keys the game reacts to; the window backend maps physical keys and gamepad buttons here.
// Bomb arms and fires the time challenge's bomb; WholeBoard shows the whole board while held.
// PageUp and PageDown scroll a list a screen at a time.
// The number row (Grave, Digit1 .. Digit0, Minus, Equals) and Delete pick the editor's tools;
// Save, Undo and Redo are Ctrl+S, Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z).
enum class Key {
    Up,
    Down,
    Left,
    Right,
    Pause,
    Fullscreen,
    Backspace,
    Enter,
    Bomb,
    WholeBoard,
    PageUp,
    PageDown,
    Grave,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Digit0,
    Minus,
    Equals,
    Delete,
    Save,
    Undo,
    Redo,
    Count
};

// Input state of the current frame. The window backend (or the headless runner) writes it before
// the frame runs; game code only reads it.
class Input {
public:
    // Primary pointer (mouse button 1 or the first finger), in window pixels.
    static bool PointerHeld();
    static bool PointerPressedThisFrame();
    static bool PointerReleasedThisFrame();
    static float PointerX();
    static float PointerY();
    // The right or middle mouse button, which drags a view whatever the primary pointer does; it
    // shares the primary pointer's position.
    static bool SecondaryPointerHeld();
    // Mouse wheel movement of this frame (positive scrolls up).
    static float Wheel();
    static bool KeyHeld(Key key);
    static bool KeyPressedThisFrame(Key key);
    static bool KeyReleasedThisFrame(Key key);
    // Text typed this frame (UTF-8), for focused input fields.
    static const std::string& TypedText();
    // A finger has touched the screen since the program started: the device has a touch screen,
    // so the on-screen controls are wanted.
    static bool TouchSeen();
    // The pinch of this frame: how much the distance between two fingers grew (1 = none).
    static float Pinch();
    // Two fingers or more are on the screen (a pinch, or a drag with two fingers), and the point
    // halfway between the first two, in window pixels.
    static bool GestureHeld();
    static float GestureX();
    static float GestureY();

    // A world point that overrides the camera's conversion of the pointer (headless taps).
    static bool HasWorldPointerOverride();
    static float WorldPointerX();
    static float WorldPointerY();

    // --- writers, used by the backend and the headless runner ---
    static void SetPointer(float x, float y, bool held);
    static void SetSecondaryPointer(bool held);
    static void SetWorldPointerOverride(float x, float y);
    static void ClearWorldPointerOverride();
    static void SetKey(Key key, bool held);
    static void AddWheel(float amount);
    static void AddTypedText(const std::string& utf8);
    static void NoteTouch();
    static void AddPinch(float factor);
    static void SetGesture(bool held, float x, float y);
    // Called at the end of each frame: "this frame" edges and the wheel are cleared.
    static void EndFrame();
    static void Reset();
};

}  // namespace engine

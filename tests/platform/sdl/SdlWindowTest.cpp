/*
 * Feeds hand-made SDL events through SdlWindow::PollEvents and checks what Input then reports for
 * keys, typed text, mouse, touch, wheel and gamepads. The Push helpers only place events on SDL's
 * queue; nothing reaches Input until Poll drains it, and NextFrame then ends the frame so that
 * presses and releases start afresh. Input is static state shared by all tests, which the base
 * fixture resets before and after each one. One test attaches a virtual controller instead of
 * pushing its events, and the last checks the clock's arithmetic without a window.
 */
#include <cstring>

#include "SdlTestSupport.h"
#include "platform/sdl/SdlWindow.h"

namespace engine::testing {
namespace {

// A key of the US layout unless `typed` names the letter another layout gives it.
void PushKey(SDL_Scancode scancode, bool down, bool repeat = false, Uint16 modifiers = KMOD_NONE,
             SDL_Keycode typed = SDLK_UNKNOWN) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = modifiers;
    // Ctrl chords are told by this typed code, as the German and French cases below show, so it is
    // filled in even when a test names no letter.
    e.key.keysym.sym = typed != SDLK_UNKNOWN ? typed : SDL_GetKeyFromScancode(scancode);
    // SDL copies the event into its queue, so the local variable may go out of scope before the
    // poll.
    SDL_PushEvent(&e);
}

// `which` names the mouse the event comes from; SDL_TOUCH_MOUSEID there marks an event that SDL
// made from a touch.
void PushMouseButton(Uint8 button, int x, int y, bool down, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PushMouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

// x and y are fractions of the window from 0 to 1, as SDL reports touches, and not pixels as for
// the mouse. `type` picks finger down, motion or up, and SDL_MOUSE_TOUCHID as `touch` marks a
// touch made from the mouse.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

void PushWheel(float amount, bool flipped, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = which;
    // SDL carries the amount twice. The whole number turns 0.5 into 0, so only preciseY below
    // keeps part of a notch.
    e.wheel.y = int(amount);
    e.wheel.preciseY = amount;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // strncpy fills the rest of the copied range with zeros, so the short strings used here are
    // properly ended.
    std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    SDL_PushEvent(&e);
}

// `pad` is a joystick instance id. No device with that id has to be attached: the tests expect the
// window to act on the event alone.
void PushPadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = Uint8(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

// Values run from -32768 to 32767, with negative ones meaning left or up.
void PushPadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = Uint8(axis);
    e.caxis.value = value;
    SDL_PushEvent(&e);
}

void PushPadRemoved(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    SDL_PushEvent(&e);
}

class SdlInputTest : public SdlWindowTest {
protected:
    // One frame of the game loop: drain the queue into Input; the caller reads, then ends it.
    void Poll() { ASSERT_TRUE(window->PollEvents()); }
    // Drops what belongs to a single frame, such as presses, releases and wheel movement, while
    // held keys stay held. Several Polls without it in between count as one frame.
    void NextFrame() { Input::EndFrame(); }
};

TEST_F(SdlInputTest, KeysMapToLogicalKeys) {
    struct Case {
        SDL_Scancode scancode;
        Key key;
    };
    const Case cases[] = {
        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_W, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_S, Key::Down},
        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_A, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_D, Key::Right},
        {SDL_SCANCODE_ESCAPE, Key::Pause},
        {SDL_SCANCODE_AC_BACK, Key::Pause},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_B, Key::Bomb},
        {SDL_SCANCODE_TAB, Key::WholeBoard},
        {SDL_SCANCODE_M, Key::WholeBoard},
        {SDL_SCANCODE_PAGEUP, Key::PageUp},
        {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
        {SDL_SCANCODE_GRAVE, Key::Grave},
        {SDL_SCANCODE_1, Key::Digit1},
        {SDL_SCANCODE_9, Key::Digit9},
        {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_MINUS, Key::Minus},
        {SDL_SCANCODE_EQUALS, Key::Equals},
        {SDL_SCANCODE_DELETE, Key::Delete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
        PushKey(c.scancode, true);
        Poll();
        EXPECT_TRUE(Input::KeyHeld(c.key));
        EXPECT_TRUE(Input::KeyPressedThisFrame(c.key));
        NextFrame();
        PushKey(c.scancode, true, true);  // auto-repeat is not a new press
        Poll();
        EXPECT_FALSE(Input::KeyPressedThisFrame(c.key));
        // Let go before the next case, which may drive the same key: an up arrow still held would
        // keep Key::Up down after W's release.
        PushKey(c.scancode, false);
        Poll();
        EXPECT_FALSE(Input::KeyHeld(c.key));
        EXPECT_TRUE(Input::KeyReleasedThisFrame(c.key));
        NextFrame();
    }
}

TEST_F(SdlInputTest, OtherKeysDoNothing) {
    PushKey(SDL_SCANCODE_Q, true);
    PushKey(SDL_SCANCODE_SPACE, true);
    Poll();
    // Walks the whole enum, so a stray mapping to any key shows up.
    for (int k = 0; k < int(Key::Count); ++k) EXPECT_FALSE(Input::KeyHeld(Key(k))) << k;
}

TEST_F(SdlInputTest, AKeyStaysHeldUntilEveryControlHoldingItLetsGo) {
    PushKey(SDL_SCANCODE_UP, true);
    PushKey(SDL_SCANCODE_W, true);
    // W still holds the key at this point, so the arrow's release must neither lift it nor be
    // reported as a release.
    PushKey(SDL_SCANCODE_UP, false);
    Poll();
    EXPECT_TRUE(Input::KeyHeld(Key::Up));
    EXPECT_FALSE(Input::KeyReleasedThisFrame(Key::Up));
    PushKey(SDL_SCANCODE_W, false);
    Poll();
    EXPECT_FALSE(Input::KeyHeld(Key::Up));
}

TEST_F(SdlInputTest, ATapBetweenTwoFramesIsStillSeen) {
    // Both events arrive in one poll, so the key is up again before anyone reads it. The press has
    // to be recorded apart from the held state, or a quick tap would be lost.
    PushKey(SDL_SCANCODE_LEFT, true);
    PushKey(SDL_SCANCODE_LEFT, false);
    Poll();
    EXPECT_TRUE(Input::KeyPressedThisFrame(Key::Left));
    EXPECT_FALSE(Input::KeyHeld(Key::Left));
}

TEST_F(SdlInputTest, WhileTypingLettersDoNotMoveButArrowsAndEditingKeysDo) {
    window->SetTextInputActive(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    for (SDL_Scancode letter : {SDL_SCANCODE_W, SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D})
        PushKey(letter, true);
    Poll();
    for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right}) EXPECT_FALSE(Input::KeyHeld(k));
    PushKey(SDL_SCANCODE_RIGHT, true);
    PushKey(SDL_SCANCODE_BACKSPACE, true);
    PushKey(SDL_SCANCODE_RETURN, true);
    Poll();
    EXPECT_TRUE(Input::KeyHeld(Key::Right));
    EXPECT_TRUE(Input::KeyHeld(Key::Backspace));
    EXPECT_TRUE(Input::KeyHeld(Key::Enter));

    window->SetTextInputActive(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
    // W is still down from the typing part, where it moved nothing. Letting go and pressing again
    // gives the window a complete new press to map.
    PushKey(SDL_SCANCODE_W, false);
    PushKey(SDL_SCANCODE_W, true);
    Poll();
    EXPECT_TRUE(Input::KeyHeld(Key::Up));
}

TEST_F(SdlInputTest, CtrlChordsAreCommandsAndNotTheirLetters) {
    struct Case {
        SDL_Scancode scancode;
        Uint16 modifiers;
        Key key;
        // When left out, PushKey fills in the letter of the US layout.
        SDL_Keycode typed = SDLK_UNKNOWN;
    };
    // The typed letter decides, wherever its key sits; the key's place counts only when the typed
    // code is no Latin letter. Shift turns the Z chord from Undo into Redo, the same command as Y
    // without Shift.
    const Case cases[] = {
        {SDL_SCANCODE_S, KMOD_LCTRL, Key::Save},
        {SDL_SCANCODE_Z, KMOD_RCTRL, Key::Undo},
        {SDL_SCANCODE_Y, KMOD_LCTRL, Key::Redo},
        {SDL_SCANCODE_Z, KMOD_LCTRL | KMOD_LSHIFT, Key::Redo},
        // A German keyboard: the key that types Z sits where the US layout has Y.
        {SDL_SCANCODE_Y, KMOD_LCTRL, Key::Undo, SDLK_z},
        {SDL_SCANCODE_Z, KMOD_LCTRL, Key::Redo, SDLK_y},
        // A French one: Z where the US layout has W, which is no step up with Ctrl held.
        {SDL_SCANCODE_W, KMOD_LCTRL, Key::Undo, SDLK_z},
        // A Russian one types no Latin letter: the key where the US layout has Z undoes.
        {SDL_SCANCODE_Z, KMOD_LCTRL, Key::Undo, SDL_Keycode(0x44F)},
        {SDL_SCANCODE_S, KMOD_LCTRL, Key::Save, SDL_Keycode(0x44B)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(SDL_GetScancodeName(c.scancode)) + " typing " +
                     SDL_GetKeyName(c.typed));
        PushKey(c.scancode, true, false, c.modifiers, c.typed);
        Poll();
        EXPECT_TRUE(Input::KeyPressedThisFrame(c.key));
        // S and W alone would mean Down and Up, so a chord on either key must not also move.
        EXPECT_FALSE(Input::KeyHeld(Key::Down));
        EXPECT_FALSE(Input::KeyHeld(Key::Up));
        NextFrame();
        // Ctrl let go first: the letter's release still ends the chord.
        PushKey(c.scancode, false);
        // This release carries neither Ctrl nor the letter given for the press, so only the scan
        // code can tie it to the command it ends.
        Poll();
        EXPECT_FALSE(Input::KeyHeld(c.key));
        NextFrame();
    }
    // With Ctrl, a digit is no tool and a movement letter no step.
    PushKey(SDL_SCANCODE_1, true, false, KMOD_LCTRL);
    PushKey(SDL_SCANCODE_D, true, false, KMOD_LCTRL);
    Poll();
    EXPECT_FALSE(Input::KeyHeld(Key::Digit1));
    EXPECT_FALSE(Input::KeyHeld(Key::Right));
}

TEST_F(SdlInputTest, ALetterHeldWhenTypingStartsIsReleasedOnKeyUp) {
    PushKey(SDL_SCANCODE_A, true);
    Poll();
    ASSERT_TRUE(Input::KeyHeld(Key::Left));
    window->SetTextInputActive(true);
    // Typing mode holds back letter presses but must let releases through. Otherwise Left would
    // stay held, with no later event to end it.
    PushKey(SDL_SCANCODE_A, false);
    Poll();
    EXPECT_FALSE(Input::KeyHeld(Key::Left));
}

TEST_F(SdlInputTest, TypedTextIsCollected) {
    // This letter takes two bytes in UTF-8 and must come through whole; pieces that arrive in one
    // frame are joined in order.
    PushText("Ż");
    PushText("ab");
    Poll();
    EXPECT_EQ(Input::TypedText(), "Żab");
}

TEST_F(SdlInputTest, F11TogglesFullscreenOncePerPress) {
    // Whether the window starts in fullscreen is not assumed; the test only compares with this
    // value.
    const bool before = window->IsFullscreen();
    PushKey(SDL_SCANCODE_F11, true);
    // If the repeat toggled too, the two changes would cancel out and the state would equal
    // `before` again.
    PushKey(SDL_SCANCODE_F11, true, true);
    Poll();
    EXPECT_TRUE(Input::KeyPressedThisFrame(Key::Fullscreen));
    EXPECT_NE(window->IsFullscreen(), before);
    PushKey(SDL_SCANCODE_F11, false);
    PushKey(SDL_SCANCODE_F11, true);
    Poll();
    EXPECT_EQ(window->IsFullscreen(), before);
}

TEST_F(SdlInputTest, LeftMouseButtonIsThePointer) {
    PushMouseButton(SDL_BUTTON_LEFT, 200, 100, true);
    Poll();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    EXPECT_FLOAT_EQ(Input::PointerX(), 200);
    EXPECT_FLOAT_EQ(Input::PointerY(), 100);
    NextFrame();
    PushMouseMotion(250, 120);
    PushMouseButton(SDL_BUTTON_RIGHT, 250, 120, false);  // other buttons are not the pointer
    Poll();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FLOAT_EQ(Input::PointerX(), 250);
    // The release brings its own position, which must move the pointer to 260 without a motion
    // event.
    PushMouseButton(SDL_BUTTON_LEFT, 260, 130, false);
    Poll();
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
    EXPECT_FLOAT_EQ(Input::PointerX(), 260);
}

TEST_F(SdlInputTest, RightOrMiddleButtonIsTheSecondaryPointer) {
    for (Uint8 button : {Uint8(SDL_BUTTON_RIGHT), Uint8(SDL_BUTTON_MIDDLE)}) {
        PushMouseButton(button, 300, 200, true);
        Poll();
        EXPECT_TRUE(Input::SecondaryPointerHeld());
        EXPECT_FALSE(Input::PointerHeld());
        // Both pointers share one position, so a secondary press moves it as well.
        EXPECT_FLOAT_EQ(Input::PointerX(), 300);
        PushMouseButton(button, 320, 210, false);
        Poll();
        EXPECT_FALSE(Input::SecondaryPointerHeld());
        NextFrame();
    }
}

TEST_F(SdlInputTest, MouseEventsMadeFromTouchesAreIgnored) {
    // SDL can report one touch both as a finger and as a mouse event; taking both would count it
    // twice.
    PushMouseButton(SDL_BUTTON_LEFT, 200, 100, true, SDL_TOUCH_MOUSEID);
    PushMouseMotion(300, 300, SDL_TOUCH_MOUSEID);
    PushWheel(1, false, SDL_TOUCH_MOUSEID);
    Poll();
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerPressedThisFrame());
    EXPECT_FLOAT_EQ(Input::PointerX(), 0);
    EXPECT_FLOAT_EQ(Input::Wheel(), 0);
}

TEST_F(SdlInputTest, TheFirstFingerIsThePointerInWindowPixels) {
    PushFinger(SDL_FINGERDOWN, 5, 0.5f, 0.25f);
    Poll();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    // Fractions become pixels of a 1280 x 720 window: 0.5 x 1280 = 640 and 0.25 x 720 = 180. The
    // numbers in the touch tests depend on the window opening at that size.
    EXPECT_FLOAT_EQ(Input::PointerX(), 640);
    EXPECT_FLOAT_EQ(Input::PointerY(), 180);
    NextFrame();

    PushFinger(SDL_FINGERDOWN, 6, 0.1f, 0.1f);  // a second finger is not the pointer
    PushFinger(SDL_FINGERMOTION, 6, 0.2f, 0.2f);
    PushFinger(SDL_FINGERMOTION, 5, 0.75f, 0.5f);
    // Finger 6 lifts while finger 5 stays down, so events have to be matched by finger id; acting
    // on any lift would drop the pointer here.
    PushFinger(SDL_FINGERUP, 6, 0.2f, 0.2f);
    Poll();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerReleasedThisFrame());
    EXPECT_FLOAT_EQ(Input::PointerX(), 960);
    EXPECT_FLOAT_EQ(Input::PointerY(), 360);

    PushFinger(SDL_FINGERUP, 5, 0.75f, 0.5f);
    Poll();
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
    NextFrame();

    // With the first finger gone, the next one to touch leads.
    PushFinger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    Poll();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FLOAT_EQ(Input::PointerX(), 320);
}

TEST_F(SdlInputTest, TwoFingersAreAGestureWithAPinchAndAPointBetweenThem) {
    PushFinger(SDL_FINGERDOWN, 5, 0.4f, 0.5f);
    Poll();
    EXPECT_FALSE(Input::GestureHeld());
    NextFrame();
    PushFinger(SDL_FINGERDOWN, 6, 0.6f, 0.5f);
    Poll();
    EXPECT_TRUE(Input::GestureHeld());
    EXPECT_FLOAT_EQ(Input::GestureX(), 640);
    EXPECT_FLOAT_EQ(Input::GestureY(), 360);
    // Pinch is a ratio of distances, so 1 means that the fingers have not spread or closed.
    EXPECT_FLOAT_EQ(Input::Pinch(), 1);
    NextFrame();
    // Spread to twice their distance, the point between them moved down.
    PushFinger(SDL_FINGERMOTION, 5, 0.3f, 0.75f);
    PushFinger(SDL_FINGERMOTION, 6, 0.7f, 0.75f);
    Poll();
    // The distance grows from 0.2 x 1280 = 256 pixels to 0.4 x 1280 = 512, a ratio of 2. Each
    // finger moves in an event of its own, so the result must cover the whole poll and not just
    // the last event. The tolerance is for fractions such as 0.3 that a float cannot hold exactly.
    EXPECT_NEAR(Input::Pinch(), 2, 1e-4);
    EXPECT_FLOAT_EQ(Input::GestureX(), 640);
    EXPECT_FLOAT_EQ(Input::GestureY(), 540);
    NextFrame();
    EXPECT_TRUE(Input::GestureHeld()) << "held until a finger goes";
    PushFinger(SDL_FINGERUP, 6, 0.7f, 0.75f);
    Poll();
    EXPECT_FALSE(Input::GestureHeld());
    // Finger 5 touched first and is still down, so it remains the pointer after the gesture ends.
    EXPECT_TRUE(Input::PointerHeld());
}

TEST_F(SdlInputTest, TouchesMadeFromTheMouseAreIgnored) {
    // The reverse of a mouse event made from a touch: only the touch device's id tells that a
    // mouse is behind this finger.
    PushFinger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
    Poll();
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_FALSE(Input::TouchSeen()) << "a mouse is no touch screen";
}

TEST_F(SdlInputTest, AFingerTellsThatTheScreenTakesTouchesFromThenOn) {
    PushMouseButton(SDL_BUTTON_LEFT, 200, 100, true);
    PushMouseButton(SDL_BUTTON_LEFT, 200, 100, false);
    Poll();
    EXPECT_FALSE(Input::TouchSeen());
    PushFinger(SDL_FINGERDOWN, 4, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 4, 0.5f, 0.5f);
    Poll();
    // The finger is up and the frame is over, yet the answer must stay true, since it speaks of
    // the screen and not of a current touch.
    NextFrame();
    EXPECT_TRUE(Input::TouchSeen());
}

TEST_F(SdlInputTest, WheelAddsUpAndFollowsFlippedScrolling) {
    PushWheel(1, false);
    PushWheel(0.5f, false);
    Poll();
    EXPECT_FLOAT_EQ(Input::Wheel(), 1.5f);
    NextFrame();
    // Flipped scrolling turns the sign, so 2 becomes -2. The 1.5 of the frame before must be gone,
    // or the sum would be -0.5.
    PushWheel(2, true);
    Poll();
    EXPECT_FLOAT_EQ(Input::Wheel(), -2);
}

TEST_F(SdlInputTest, GamepadDpadStartAndFaceButtonsDriveKeys) {
    const SDL_JoystickID pad = 7;
    struct Case {
        SDL_GameControllerButton button;
        Key key;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
        {SDL_CONTROLLER_BUTTON_START, Key::Pause},
        {SDL_CONTROLLER_BUTTON_A, Key::Enter},
        {SDL_CONTROLLER_BUTTON_B, Key::Pause},
        {SDL_CONTROLLER_BUTTON_X, Key::Bomb},
        {SDL_CONTROLLER_BUTTON_Y, Key::WholeBoard},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PageUp},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PageDown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.button));
        PushPadButton(pad, c.button, true);
        Poll();
        EXPECT_TRUE(Input::KeyHeld(c.key));
        PushPadButton(pad, c.button, false);
        Poll();
        EXPECT_FALSE(Input::KeyHeld(c.key));
    }
    // Pressing the stick itself is mapped to nothing, so no key at all may be held.
    PushPadButton(pad, SDL_CONTROLLER_BUTTON_LEFTSTICK, true);
    Poll();
    for (int k = 0; k < int(Key::Count); ++k) EXPECT_FALSE(Input::KeyHeld(Key(k))) << k;
}

TEST_F(SdlInputTest, LeftStickDrivesDirectionsBeyondTheDeadZone) {
    const SDL_JoystickID pad = 3;
    struct Case {
        SDL_GameControllerAxis axis;
        Sint16 value;
        Key held;  // Key::Count when no direction is held
    };
    // The dead zone ends between 16000 and 17000 on either side, close to half of the axis range.
    // The right stick drives nothing even when pushed all the way.
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, Key::Left},
        {SDL_CONTROLLER_AXIS_LEFTX, -17000, Key::Left},
        {SDL_CONTROLLER_AXIS_LEFTX, -16000, Key::Count},
        {SDL_CONTROLLER_AXIS_LEFTX, 16000, Key::Count},
        {SDL_CONTROLLER_AXIS_LEFTX, 17000, Key::Right},
        {SDL_CONTROLLER_AXIS_LEFTY, -20000, Key::Up},
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, Key::Down},
        {SDL_CONTROLLER_AXIS_LEFTY, 0, Key::Count},
        {SDL_CONTROLLER_AXIS_RIGHTX, 32767, Key::Count},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "axis " << int(c.axis) << " value " << c.value);
        PushPadAxis(pad, c.axis, c.value);
        Poll();
        for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right})
            EXPECT_EQ(Input::KeyHeld(k), k == c.held) << int(k);
        // Centring the stick releases its direction. Without this, Right from the 17000 case would
        // still be held when the vertical axis is tried.
        PushPadAxis(pad, c.axis, 0);
        Poll();
    }
}

TEST_F(SdlInputTest, UnpluggingAGamepadReleasesWhatItHeld) {
    PushPadButton(4, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    PushPadAxis(4, SDL_CONTROLLER_AXIS_LEFTY, 32767);
    PushPadButton(5, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);  // another pad keeps holding
    Poll();
    // Pad 4 held Left with a button and Down with its stick, and no release event follows for
    // either. Left must go with the pad, while Down stays because pad 5 holds it too.
    PushPadRemoved(4);
    Poll();
    EXPECT_FALSE(Input::KeyHeld(Key::Left));
    EXPECT_TRUE(Input::KeyHeld(Key::Down));
}

TEST_F(SdlInputTest, AttachedControllersAreOpenedAndClosed) {
    // A virtual joystick behaves like a device being plugged in, so the window has to find and
    // open it by itself, which the pushed pad events elsewhere do not exercise.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    // As many buttons as there are controller buttons, so the D-pad constant used further down is
    // a valid button number.
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Krumbel test pad";
    // The offscreen window never has keyboard focus, and SDL drops pad input of unfocused apps.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    // SDL can be built without virtual joysticks, in which case there is nothing to test.
    if (device < 0) GTEST_SKIP() << "no virtual joystick: " << SDL_GetError();
    // Attaching only makes SDL announce the device; the window opens it while handling events.
    Poll();
    EXPECT_EQ(window->OpenGamepadCount(), 1u);

    // A second handle, used just to press the button. SDL counts how often a joystick is opened,
    // so closing this one leaves the window's own open.
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_PRESSED);
    Poll();
    EXPECT_TRUE(Input::KeyHeld(Key::Down));

    SDL_JoystickClose(stick);
    // The button is still pressed when the device goes, so its removal alone must both close the
    // controller and release Down.
    SDL_JoystickDetachVirtual(device);
    Poll();
    EXPECT_EQ(window->OpenGamepadCount(), 0u);
    EXPECT_FALSE(Input::KeyHeld(Key::Down));
    // Hints last for the whole process, so this one is put back for the tests that follow.
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

TEST_F(SdlInputTest, QuitEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Calls PollEvents directly because Poll demands true and would fail here.
    EXPECT_FALSE(window->PollEvents());
    EXPECT_FALSE(window->PollEvents());  // stays asked
}

TEST_F(SdlInputTest, ClockAndDisplayRate) {
    const uint64_t first = window->TicksNs();
    window->SleepNs(1000);
    // Says nothing of how long the sleep took, only that the clock does not run backwards across
    // it.
    EXPECT_GE(window->TicksNs(), first);
    EXPECT_GT(window->DisplayRefreshHz(), 0);
}

TEST(SdlWindowClockTest, CounterTicksConvertToNanosecondsWithoutOverflow) {
    constexpr uint64_t kDay = 86'400;
    struct Case {
        uint64_t counter, frequency, ns;
    };
    // Multiplying a year of nanosecond ticks by a billion before dividing would go far beyond 64
    // bits, so these cases fail if it is done in that order. At 10 MHz a tick lasts 100 ns, so the
    // 7 extra ticks add 700. A frequency of 0 must give 0 and not a division by zero.
    const Case cases[] = {
        {0, 1'000'000'000, 0},
        {123, 1'000, 123'000'000},
        {1'500'000'000, 1'000'000'000, 1'500'000'000},
        // A year of uptime on a nanosecond counter and a month on a 10 MHz one.
        {365 * kDay * 1'000'000'000, 1'000'000'000, 365 * kDay * 1'000'000'000},
        {30 * kDay * 10'000'000 + 7, 10'000'000, 30 * kDay * 1'000'000'000 + 700},
        {5, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SdlWindow::CounterToNs(c.counter, c.frequency), c.ns)
            << c.counter << " / " << c.frequency;
}

}  // namespace
}  // namespace engine::testing

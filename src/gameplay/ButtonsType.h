#pragma once
#include "platform/core/World.h"

// One arrangement of the move buttons. When first active it is chosen only when the stored
// controls type is its own number, so exactly one arrangement (or none, for an unknown type)
// belongs to a play. The chosen one is shown once a touch has been seen: on a desktop without
// a touch screen the buttons would only hide the board.
class ButtonsType : public engine::Component {
public:
    void Start() override;
    // A touch has been seen: the chosen arrangement shows from now on.
    void ShowForTouch();

protected:
    explicit ButtonsType(int controlsType) : controlsType_(controlsType) {}

private:
    int controlsType_;
    bool chosen_ = false;
};

// Left and right at the bottom left, up and down at the bottom right, like a game console.
class ButtonsTypeConsole : public ButtonsType {
public:
    static constexpr int kControlsType = 0;
    ButtonsTypeConsole() : ButtonsType(kControlsType) {}
};

// All four as a cross at the bottom left.
class ButtonsTypeLeft : public ButtonsType {
public:
    static constexpr int kControlsType = 1;
    ButtonsTypeLeft() : ButtonsType(kControlsType) {}
};

// All four as a cross at the bottom right.
class ButtonsTypeRight : public ButtonsType {
public:
    static constexpr int kControlsType = 2;
    ButtonsTypeRight() : ButtonsType(kControlsType) {}
};

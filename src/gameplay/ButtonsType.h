#pragma once
#include "platform/core/World.h"

// One arrangement of the move buttons. When first active it stays shown only when the stored
// controls type is its own number, so exactly one arrangement (or none, for an unknown type)
// is shown in a play.
class ButtonsType : public engine::Component {
public:
    void Start() override;

protected:
    explicit ButtonsType(int controlsType) : controlsType_(controlsType) {}

private:
    int controlsType_;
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

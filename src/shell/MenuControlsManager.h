#pragma once
#include "platform/core/Component.h"
#include "platform/core/Image.h"

namespace engine::ui {
class Button;
class UiImage;
}  // namespace engine::ui

// One of the three control layout buttons of the options; the three act as a radio group: the
// one whose layout is stored is green, the others grey.
class MenuControlsManager : public engine::Component {
public:
    engine::ui::Button* button = nullptr;
    engine::ui::UiImage* image = nullptr;
    engine::Color gray = engine::Color::FromBytes(158, 158, 158, 255);
    engine::Color green = engine::Color::FromBytes(0, 158, 7, 255);
    // The layout this button selects: 0 console, 1 left, 2 right.
    int type = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void ChangeButton();
};

#pragma once
#include <string>

#include "platform/core/Component.h"

namespace engine::ui {
class Button;
}

// A language button of the options: stores its language and reloads the main menu, so that
// every label is looked up again.
class OptionsLangManager : public engine::Component {
public:
    std::string lang;
    engine::ui::Button* button = nullptr;

    void Awake() override;
    void Start() override;
    void ChooseLanguage();
};

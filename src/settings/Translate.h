#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

// A label that shows the current language's text of its key.
class Translate : public engine::Component {
public:
    std::string translateKey;
    engine::Ref<engine::ui::UiText> text;

    void Start() override;
};

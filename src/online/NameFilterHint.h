#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiText.h"

// The note under the change-name field: while the player types, it names the characters that
// saving will leave out (a name keeps only a to z, A to Z, 0 to 9 and spaces), and says so when
// nothing would be left. Empty while every character is kept.
class NameFilterHint : public engine::Component {
public:
    engine::Ref<engine::ui::InputField> nameField;
    // The label on this object.
    engine::Ref<engine::ui::UiText> text;

    void Awake() override;
    void Update() override;
};

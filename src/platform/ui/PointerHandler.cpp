/*
 * Chooses a widget's tint; being disabled outranks being pressed.
 */
#include "platform/ui/PointerHandler.h"

namespace engine::ui {

Color PointerHandler::Tint() const {
    if (!interactable) return disabledColor;
    return pressedLook_ ? pressedColor : normalColor;
}

}  // namespace engine::ui

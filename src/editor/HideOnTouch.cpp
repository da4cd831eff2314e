/*
 * Deactivates its own object once the input reports a touch.
 */
#include "editor/HideOnTouch.h"

#include "platform/core/Input.h"

void HideOnTouch::Update() {
    if (engine::Input::TouchSeen()) gameObject().SetActive(false);
}

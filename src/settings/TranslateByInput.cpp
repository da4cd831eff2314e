/*
 * Writes the prompt once in Start, then again from Update only when the touch state differs from
 * the one last shown in touch_.
 */
#include "settings/TranslateByInput.h"

#include "platform/core/Input.h"
#include "settings/Constans.h"

void TranslateByInput::Start() {
    text = gameObject().GetComponent<engine::ui::UiText>();
    Show(engine::Input::TouchSeen());
}

void TranslateByInput::Update() {
    if (engine::Input::TouchSeen() != touch_) Show(!touch_);
}

void TranslateByInput::Show(bool touch) {
    touch_ = touch;
    if (text) text->text = Constans::GetTranslation(touch ? touchKey : keysKey);
}

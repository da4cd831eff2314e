/*
 * Copies the value of the slider above it in the hierarchy into its text on each update. The
 * number is written by std::to_chars without a precision, so its length varies.
 */
#include "gameplay/DisplayTimeLevel.h"

#include <charconv>

#include "platform/ui/Slider.h"
#include "platform/ui/UiText.h"

void DisplayTimeLevel::Awake() {
    text = gameObject().GetComponent<engine::ui::UiText>();
    slider = gameObject().GetComponentInParent<engine::ui::Slider>();
}

void DisplayTimeLevel::Update() {
    if (text && slider) text->text = FloatText(slider->value());
}

std::string DisplayTimeLevel::FloatText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

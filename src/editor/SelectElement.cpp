/*
 * Buttons keep no selected flag of their own: a press writes the tool to the touch panel, and
 * Update redraws the button from the panel's active tool each frame, so a change made elsewhere
 * shows too.
 */
#include "editor/SelectElement.h"

#include "editor/TouchPanelGameGenerator.h"

void SelectElement::Start() {
    button = gameObject().GetComponent<engine::ui::Button>();
    if (!image) image = gameObject().GetComponent<engine::ui::UiImage>();
    // Only the red, green and blue are used later; Update sets the alpha itself, 0.5 or 1.
    if (image) color = image->color;
    if (!shadow && image) shadow = image->gameObject().GetComponent<engine::ui::Shadow>();
    touchPanel = engine::FindObjectOfType<TouchPanelGameGenerator>();
    if (button) button->onClick.AddListener([this] { Select(); });
}

void SelectElement::Select() {
    if (!touchPanel) return;
    touchPanel->SetActiveElement(buttonId == touchPanel->ActiveElementId()
                                     ? TouchPanelGameGenerator::kCameraTool
                                     : buttonId);
}

void SelectElement::Update() {
    const bool selected = touchPanel && buttonId == touchPanel->ActiveElementId();
    if (image) image->color = {color.r, color.g, color.b, selected ? 0.5f : 1.0f};
    if (shadow) shadow->SetEnabled(!selected);
    if (selectedFrame) selectedFrame->SetActive(selected);
}

/*
 * Start fills the panel's field with the remembered fence's current count and hooks the button's
 * click to SetDiamondCount. The click reads the field, writes the number to the fence, has the
 * level generator reinstall it, forgets the selection and destroys the panel. Without a readable
 * number, the panel and the selection stay as they are.
 */
#include "editor/panels/SetDiamondsOpenGate.h"

#include "board/Fence.h"
#include "editor/LevelGeneratorManager.h"
#include "editor/TouchPanelGameGenerator.h"
#include "editor/panels/DiamondCountField.h"

void SetDiamondsOpenGate::Start() {
    button = gameObject().GetComponent<engine::ui::Button>();
    diamondCountToOpen = diamond_count::FieldAbove(gameObject());
    touchPanel = engine::FindObjectOfType<TouchPanelGameGenerator>();
    levelGenerator = engine::FindObjectOfType<LevelGeneratorManager>();
    engine::Object* fence = touchPanel ? touchPanel->selectedFence.get() : nullptr;
    const Fence* behaviour = fence ? fence->GetComponent<Fence>() : nullptr;
    if (diamondCountToOpen && behaviour)
        diamond_count::Show(*diamondCountToOpen, behaviour->diamondsToOpen);
    // Typing can begin at once.
    if (diamondCountToOpen) diamondCountToOpen->ActivateInputField();
    if (button) button->onClick.AddListener([this] { SetDiamondCount(); });
}

void SetDiamondsOpenGate::SetDiamondCount() {
    if (!diamondCountToOpen) return;
    const std::optional<int> count = diamond_count::Read(*diamondCountToOpen);
    if (!count) return;
    engine::Object* fence = touchPanel ? touchPanel->selectedFence.get() : nullptr;
    if (fence) {
        // The count is stored before the generator is given the fence, so the reinstall starts
        // from the new value.
        if (auto* behaviour = fence->GetComponent<Fence>()) behaviour->diamondsToOpen = *count;
        if (levelGenerator) levelGenerator->ReinstallFenceAfterChanginOpenValue(fence);
    }
    if (touchPanel) touchPanel->selectedFence = nullptr;
    // This comes last because the panel is an ancestor of this component's own object.
    if (engine::Object* panel = diamond_count::PanelOf(gameObject())) engine::Destroy(panel);
}

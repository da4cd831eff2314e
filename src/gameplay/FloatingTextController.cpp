/*
 * Spawns a popup under the canvas, colours and fills it, then walks the other popups in the world
 * from lowest to highest, lifting those too close to the one beneath.
 */
#include "gameplay/FloatingTextController.h"

#include <algorithm>
#include <vector>

#include "gameplay/FloatingText.h"
#include "platform/core/World.h"

const engine::Prefab* FloatingTextController::popupText = nullptr;
engine::Ref<engine::Object> FloatingTextController::canvas;

void FloatingTextController::Initialize() {
    canvas = engine::World::Current().Find("Canvas");
    if (!popupText) popupText = engine::Resources::Load("Prefabs/PopupTextParent");
}

void FloatingTextController::CreateFloatingText(const std::string& text, engine::Vec3,
                                                engine::Color color) {
    // An empty canvas reference triggers a new lookup, while a template already loaded is kept.
    if (!canvas) Initialize();
    engine::Object* popup = engine::Instantiate(popupText, {}, canvas.get());
    if (!popup) return;
    auto* floating = popup->GetComponentInChildren<FloatingText>();
    if (!floating) return;
    floating->SetColor(color);
    floating->SetText(text);
    // Popups that are still rising stack above the new one, a line apart, instead of covering
    // each other when diamonds come quickly.
    std::vector<FloatingText*> older = engine::World::Current().FindObjectsOfType<FloatingText>();
    std::erase(older, floating);
    std::sort(older.begin(), older.end(), [](const FloatingText* a, const FloatingText* b) {
        return a->CurrentY() < b->CurrentY();
    });
    float below = floating->CurrentY();
    for (FloatingText* earlier : older) {
        earlier->KeepAbove(below);
        // Read after the lift, so a push carries upward: with lines of 40 and below at 0, popups
        // at 10 and 45 move to 40 and 80.
        below = earlier->CurrentY();
    }
}

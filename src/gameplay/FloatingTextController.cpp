/*
 * Creates popups under the scene's canvas and hands them their colour and text. The template and
 * the canvas are static, shared by all callers.
 */
#include "gameplay/FloatingTextController.h"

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
    // The canvas belongs to a scene while this reference outlives scenes, so it is looked up again
    // when it is empty.
    if (!canvas) Initialize();
    engine::Object* popup = engine::Instantiate(popupText, {}, canvas.get());
    if (!popup) return;
    if (auto* floating = popup->GetComponentInChildren<FloatingText>()) {
        floating->SetColor(color);
        floating->SetText(text);
    }
}

/*
 * Keeps one text label with the gameplay manager's goal over the gate of the board being edited.
 * LateUpdate looks the gate up when the board's version changes, hides the label when there is no
 * gate or no editing, and otherwise gets it from Label and places it by the main camera. Goal and
 * position are read on each frame the label is shown, so neither waits for a new version.
 */
#include "editor/EditorGoalBadge.h"

#include <string>

#include "editor/LevelGeneratorManager.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiBuilders.h"

namespace {
// The badge sits over the gate's upper right corner, a little inside it.
constexpr float kOffset = 0.3f;
const engine::Color kBadgeColour = engine::Color::FromBytes(255, 226, 120);
}  // namespace

void EditorGoalBadge::Start() {
    levelGeneratorManager = engine::FindObjectOfType<LevelGeneratorManager>();
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
}

// Creates the label on first need and reuses it afterwards, so none exists until a gate is first
// shown.
engine::ui::UiText* EditorGoalBadge::Label() {
    if (!label_) {
        engine::ui::UiText* text = engine::ui::CreateText(
            object(), "Badge", "", kFontSize, engine::ui::Layout::At({0, 0}, {}, {120, 50}));
        text->color = kBadgeColour;
        text->horizontal = engine::ui::HorizontalAlign::Center;
        text->vertical = engine::ui::VerticalAlign::Middle;
        text->gameObject().AddComponent<engine::ui::Shadow>()->effectDistance = {3, -3};
        label_ = text;
    }
    return label_.get();
}

void EditorGoalBadge::LateUpdate() {
    LevelGeneratorManager* editor = levelGeneratorManager.get();
    const engine::Camera* camera = engine::Camera::Main();
    const bool editing = editor && camera && editor->HasOpenBoard() && editor->IsEditing();
    // The gate is searched for once per version; a version that moved on while nothing was being
    // edited is picked up when editing resumes.
    if (editing && editor->Version() != version_) {
        version_ = editor->Version();
        const level::Element* gate = editor->EditedLevel().Find(level::Kind::Gate);
        gate_ = gate ? std::optional(gate->cell) : std::nullopt;
    }
    if (!editing || !gate_) {
        if (label_) label_->gameObject().SetActive(false);
        return;
    }
    engine::ui::UiText* text = Label();
    const int goal = gameplayManager ? gameplayManager->gemsToFinishClassicAndPlayerChallenge : 0;
    const engine::Vec2 p =
        camera->WorldToScreenPoint({float(gate_->x) + kOffset, float(gate_->y) + kOffset});
    const float scale = engine::ui::Canvas::WindowScale();
    const float height = float(engine::Camera::ViewportHeight());
    text->text = "<b>" + std::to_string(goal) + "</b>";
    // Flips the vertical axis and turns window pixels into canvas units: p = {300, 120} with
    // height 720 and scale 0.5 gives {600, 1200}.
    text->gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition = {
        p.x / scale, (height - p.y) / scale};
    text->gameObject().SetActive(true);
}

/*
 * While an edited board is open, keeps a text label with the gameplay manager's goal over its
 * gates. LateUpdate gathers the gates through Collect when the board's version or the goal has
 * changed, then places a label from Label for each and hides the rest. Positions are worked out
 * anew each frame, so the labels follow a moving or zooming camera.
 */
#include "editor/EditorCountBadges.h"

#include <string>

#include "editor/LevelGeneratorManager.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiBuilders.h"

namespace {
// A badge sits over the element's upper right corner, a little inside it.
constexpr float kOffset = 0.3f;
const engine::Color kBadgeColour = engine::Color::FromBytes(255, 226, 120);
}  // namespace

void EditorCountBadges::Start() {
    levelGeneratorManager = engine::FindObjectOfType<LevelGeneratorManager>();
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
}

// Takes the count from goal_, so LateUpdate must store the new goal before calling this. The size
// is tested before each push, so the list stops at kMostBadges.
void EditorCountBadges::Collect() {
    badges_.clear();
    for (const level::Element& e : levelGeneratorManager->EditedLevel().Elements()) {
        if (badges_.size() == kMostBadges) break;
        if (e.kind == level::Kind::Gate) badges_.push_back({e.cell, goal_});
    }
}

// Creates labels up to index i on first need and keeps them for reuse: with two present, i = 3
// makes two more.
engine::ui::UiText* EditorCountBadges::Label(size_t i) {
    while (labels_.size() <= i) {
        engine::ui::UiText* text = engine::ui::CreateText(
            object(), "Badge", "", kFontSize, engine::ui::Layout::At({0, 0}, {}, {120, 50}));
        text->color = kBadgeColour;
        text->horizontal = engine::ui::HorizontalAlign::Center;
        text->vertical = engine::ui::VerticalAlign::Middle;
        text->gameObject().AddComponent<engine::ui::Shadow>()->effectDistance = {3, -3};
        labels_.emplace_back(text);
    }
    return labels_[i].get();
}

void EditorCountBadges::LateUpdate() {
    LevelGeneratorManager* editor = levelGeneratorManager.get();
    const engine::Camera* camera = engine::Camera::Main();
    const bool shown = editor && camera && editor->HasOpenBoard() && editor->IsEditing();
    const int goal = gameplayManager ? gameplayManager->gemsToFinishClassicAndPlayerChallenge : 0;
    if (shown && (editor->Version() != version_ || goal != goal_)) {
        version_ = editor->Version();
        goal_ = goal;
        Collect();
    }
    const size_t count = shown ? badges_.size() : 0;
    const float scale = engine::ui::Canvas::WindowScale();
    const float height = float(engine::Camera::ViewportHeight());
    for (size_t i = 0; i < count; ++i) {
        engine::ui::UiText* text = Label(i);
        const engine::Vec2 p = camera->WorldToScreenPoint(
            {float(badges_[i].cell.x) + kOffset, float(badges_[i].cell.y) + kOffset});
        text->text = "<b>" + std::to_string(badges_[i].count) + "</b>";
        // Window pixels become canvas units and the vertical axis is flipped: p = {400, 300} with
        // height 1080 and scale 0.5 gives {800, 1560}.
        text->gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition = {
            p.x / scale, (height - p.y) / scale};
        text->gameObject().SetActive(true);
    }
    // Labels beyond the current count are hidden rather than destroyed; with nothing shown, count
    // is 0 and all are hidden.
    for (size_t i = count; i < labels_.size(); ++i)
        if (labels_[i]) labels_[i]->gameObject().SetActive(false);
}

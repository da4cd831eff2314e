/*
 * Shows a classic level's lesson and removes its own object when it has served. Awake gathers the
 * references, Start either fills the text or destroys the object, Update ends the display, and
 * LateUpdate only toggles visibility.
 */
#include "gameplay/LessonText.h"

#include <string>

#include "board/CameraController.h"
#include "gameplay/GameplayManager.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "settings/Constans.h"

void LessonText::Awake() {
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    text = gameObject().GetComponentInChildren<engine::ui::UiText>();
    plate_ = gameObject().GetComponent<engine::ui::UiImage>();
    cameraController = engine::FindObjectOfType<CameraController>();
}

std::string LessonText::KeyOf(int levelNo) {
    return "lesson_" + std::to_string(levelNo);
}

void LessonText::Start() {
    const int levelNo = gameplayManager ? gameplayManager->ThisClassicLevelNo() : 0;
    const std::string lesson = levelNo > 0 ? Constans::GetTranslation(KeyOf(levelNo)) : "";
    if (lesson.empty() || !text) {
        engine::Destroy(object());
        return;
    }
    text->text = lesson;
}

void LessonText::Update() {
    shownFor_ += engine::Time::deltaTime();
    const bool moved = gameplayManager && gameplayManager->isPlayerSteering;
    // The small tolerance absorbs rounding in the summed frame times: a total of 3.99995 already
    // counts as four seconds.
    if (moved || shownFor_ >= kShownFor - 1e-4f) engine::Destroy(object());
}

void LessonText::LateUpdate() {
    // After the camera's own, which decides this frame's view.
    const bool aside = cameraController && cameraController->ShowsWholeBoard();
    // Hiding does not stop shownFor_, so the lesson can run out while out of sight.
    if (text) text->SetEnabled(!aside);
    if (plate_) plate_->SetEnabled(!aside);
}

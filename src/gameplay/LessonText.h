#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class CameraController;
class GameplayManager;
namespace engine::ui {
class UiImage;
class UiText;
}  // namespace engine::ui

// A classic level's lesson over the board at its start: the translation of "lesson_" and the
// level's number, shown for four seconds of play or until the first move, whichever comes first
// (the play's clock runs meanwhile). It steps aside while the whole board is shown, which it
// would partly hide. A level without a lesson in the table shows none.
class LessonText : public engine::Component {
public:
    // Seconds of play (scaled: a pause holds the lesson) the lesson stays.
    static constexpr float kShownFor = 4;

    engine::Ref<GameplayManager> gameplayManager;
    engine::Ref<engine::ui::UiText> text;
    engine::Ref<CameraController> cameraController;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The translation key of a level's lesson.
    static std::string KeyOf(int levelNo);

private:
    engine::Ref<engine::ui::UiImage> plate_;
    float shownFor_ = 0;
};

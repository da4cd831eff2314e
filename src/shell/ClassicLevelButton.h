#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Image.h"

namespace engine::ui {
class Button;
class UiText;
}  // namespace engine::ui

// One numbered button of the classic level grid: locked above the highest unlocked level, with
// the stars earned on the level and a mark on the newer levels.
class ClassicLevelButton : public engine::Component {
public:
    static constexpr engine::Color kLockedLabel{0.5f, 0.5f, 0.5f, 1};

    int Level() const { return level_; }
    engine::ui::Button* button = nullptr;
    engine::ui::UiText* text = nullptr;
    std::vector<engine::Object*> stars;
    engine::Object* textNew = nullptr;
    engine::Object* lockImage = nullptr;

    void Awake() override;
    void Start() override;

    void SetLevel(int level) { level_ = level; }
    void IsNewTextActive(bool state);
    void OpenLevel();

private:
    int level_ = 0;
};

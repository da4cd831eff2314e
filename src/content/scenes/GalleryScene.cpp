#include "content/scenes/GalleryScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/art/SpriteLibrary.h"
#include "platform/core/Animator.h"
#include "platform/core/Camera.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuilders.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

// The grid of sprites, in world units: room for a two-line label under each cell.
constexpr int kColumns = 8;
constexpr float kCellWidth = 1.5f, kCellHeight = 1.8f;
constexpr float kLabelDrop = 0.55f;   // from a sprite's centre to the top of its label
constexpr float kLabelHeight = 0.5f;  // two lines of label text, near enough
// A little wider than a cell: long names may reach into the gap beside it, not onto a neighbour.
constexpr float kLabelWidth = 1.7f;
constexpr float kViewMargin = 0.7f;
// Degrees per second: the stone rolls to the right, so it turns clockwise.
constexpr float kRollSpeed = -180;
// A one-shot animation plays again after this pause, so it can be watched more than once.
constexpr float kReplayPause = 1;

// Keeps the grid at the left edge of the view whatever the window's shape, leaving the right
// side to the widget panel.
class GalleryView : public engine::Component {
public:
    float gridTop = 0, gridBottom = 0;
    void LateUpdate() override {
        auto* camera = gameObject().GetComponent<engine::Camera>();
        const float halfHeight = camera->orthographicSize;
        const float aspect =
            float(engine::Camera::ViewportWidth()) / float(engine::Camera::ViewportHeight());
        const float left = -kCellWidth / 2 - kViewMargin;
        SetPosition({left + halfHeight * aspect, (gridTop + gridBottom) / 2, position().z});
    }
};

// Keeps a UI text under a world point, converting the camera's pixels to canvas units.
class WorldLabel : public engine::Component {
public:
    Vec3 anchor;
    void LateUpdate() override {
        const engine::Camera* camera = engine::Camera::Main();
        auto* rect = gameObject().GetComponent<ui::RectTransform>();
        if (!camera || !rect) return;
        const Vec2 px = camera->WorldToScreenPoint(anchor.xy());
        const float scale = ui::Canvas::WindowScale();
        rect->anchoredPosition = {px.x / scale, -px.y / scale};
        rect->sizeDelta.x = kLabelWidth * camera->PixelsPerUnit() / scale;
    }
};

class Roll : public engine::Component {
public:
    void Update() override {
        gameObject().SetRotation(gameObject().rotation() + kRollSpeed * engine::Time::deltaTime());
    }
};

// Restarts a one-shot animation once it has been shown to its end.
class Replay : public engine::Component {
public:
    std::string state;
    float period = 1;
    void Update() override {
        elapsed_ += engine::Time::deltaTime();
        if (elapsed_ < period) return;
        elapsed_ = 0;
        if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(state);
    }

private:
    float elapsed_ = 0;
};

// "Player/enterGate" reads as "Player/" over "enterGate" in a narrow cell.
std::string LabelText(const std::string& name) {
    std::string text = name;
    const size_t slash = text.find('/');
    if (slash != std::string::npos) text.insert(slash + 1, "\n");
    return text;
}

void AddSprite(engine::World& world, engine::Object* canvas, const std::string& name, Vec3 at) {
    engine::Object* o = world.CreateObject(name, at);
    o->AddComponent<engine::SpriteRenderer>(name);
    const SpriteAnimation* animation = FindSprite(name);
    if (name == "Stone") o->AddComponent<Roll>();
    if (animation && !animation->loop && animation->framesPerSecond > 0) {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->defaultState = name;
        controller->states = {{name, name}};
        o->AddComponent<engine::Animator>(controller);
        auto* replay = o->AddComponent<Replay>();
        replay->state = name;
        replay->period =
            float(animation->frames.size()) / animation->framesPerSecond + kReplayPause;
    }
    ui::UiText* label = ui::CreateText(
        canvas, name + " label", LabelText(name), 16,
        {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0.5f, 1}, .size = {100, 48}});
    label->horizontal = ui::HorizontalAlign::Center;
    label->color = engine::Color::FromBytes(230, 220, 200);
    label->gameObject().AddComponent<WorldLabel>()->anchor = at - Vec3(0, kLabelDrop, 0);
}

// One of each widget, stacked down a panel on the right.
void AddWidgets(engine::Object* canvas) {
    constexpr float kPanelWidth = 580, kRowWidth = 520, kGap = 22;
    engine::Object* panel = ui::CreatePanel(canvas, "WidgetPanel",
                                            {.anchorMin = {1, 0},
                                             .anchorMax = {1, 1},
                                             .pivot = {1, 0.5f},
                                             .position = {-20, 0},
                                             .size = {kPanelWidth, -40}});
    float top = 30;
    auto next = [&top](float height) {
        const ui::Layout at =
            ui::Layout::At({0.5f, 1}, {0, -top - height / 2}, {kRowWidth, height});
        top += height + kGap;
        return at;
    };

    ui::UiText* title =
        ui::CreateText(panel, "Title", "<b>Bold markup</b> and plain text", 34, next(50));
    title->horizontal = ui::HorizontalAlign::Center;
    ui::UiText* shadowed =
        ui::CreateText(panel, "Shadowed", "Text with a drop shadow", 34, next(50));
    shadowed->horizontal = ui::HorizontalAlign::Center;
    shadowed->gameObject().AddComponent<ui::Shadow>();
    // The score popup's look over soil: green with a dark outline.
    engine::Object* soil = ui::CreatePanel(panel, "Soil", next(70), engine::Color{1, 1, 1, 1});
    soil->GetComponent<ui::UiImage>()->sprite = "Grass";
    ui::UiText* outlined = ui::CreateText(soil, "Outlined", "+7  outlined", 48);
    outlined->horizontal = ui::HorizontalAlign::Center;
    outlined->vertical = ui::VerticalAlign::Middle;
    outlined->color = engine::Color::FromBytes(0, 255, 0);
    auto* outline = outlined->gameObject().AddComponent<ui::Outline>();
    outline->effectColor = engine::Color::FromBytes(12, 28, 8);
    outline->effectDistance = 4;

    ui::Button* button = ui::CreateButton(panel, "Button", "Press me", nullptr, next(100));
    ui::Button* locked = ui::CreateButton(panel, "DisabledButton", "Disabled", nullptr, next(100));
    locked->interactable = false;
    ui::UiText* clicks = ui::CreateText(panel, "Clicks", "Not pressed yet", 32, next(40));
    clicks->horizontal = ui::HorizontalAlign::Center;
    button->onClick.AddListener([clicks, count = 0]() mutable {
        clicks->text = "Pressed " + std::to_string(++count) + " times";
    });

    ui::UiText* value = ui::CreateText(panel, "SliderValue", "Slider: 4", 32, next(40));
    ui::Slider* slider = ui::CreateSlider(panel, "Slider", 0, 10, 4, next(40));
    slider->wholeNumbers = true;
    slider->onValueChanged.AddListener(
        [value](float v) { value->text = "Slider: " + std::to_string(int(v)); });

    ui::CreateInputField(panel, "NameField", "Type your name", next(90));

    // The list takes the rest of the panel, down to its bottom margin.
    constexpr int kItems = 20;
    constexpr float kItemHeight = 56, kBottom = 30;
    ui::ScrollList* list =
        ui::CreateScrollList(panel, "List", kItems * kItemHeight,
                             {.anchorMin = {0, 0},
                              .anchorMax = {1, 1},
                              .position = {0, (kBottom - top) / 2},
                              .size = {kRowWidth - kPanelWidth, -(top + kBottom)}});
    // Its own picture is what a press lands on, so dragging anywhere in it scrolls.
    list->gameObject().AddComponent<ui::UiImage>()->color = engine::Color::FromBytes(50, 40, 34);
    for (int i = 0; i < kItems; ++i) {
        ui::UiText* item =
            ui::CreateText(&list->content->gameObject(), "Item" + std::to_string(i + 1),
                           "Scroll list item " + std::to_string(i + 1), 32,
                           {.anchorMin = {0, 1},
                            .anchorMax = {1, 1},
                            .pivot = {0.5f, 1},
                            .position = {0, -i * kItemHeight - 8},
                            .size = {-30, kItemHeight - 8}});
        item->vertical = ui::VerticalAlign::Middle;
    }
}

void BuildGallery() {
    engine::World& world = engine::World::Current();
    const std::vector<std::string>& names = SpriteNames();
    const int rows = std::max(1, int((names.size() + kColumns - 1) / kColumns));
    const float gridTop = 0.5f;  // the top edge of the first row of sprites
    const float gridBottom = -(rows - 1) * kCellHeight - kLabelDrop - kLabelHeight;

    engine::Object* cameraObject = world.CreateObject("Main Camera", {0, 0, -10});
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = (gridTop - gridBottom) / 2 + kViewMargin;
    camera->background = engine::Color::FromBytes(28, 24, 30);
    auto* view = cameraObject->AddComponent<GalleryView>();
    view->gridTop = gridTop;
    view->gridBottom = gridBottom;

    engine::Object* canvas = ui::CreateCanvas(world);
    for (size_t i = 0; i < names.size(); ++i) {
        const int col = int(i) % kColumns, row = int(i) / kColumns;
        AddSprite(world, canvas, names[i], {col * kCellWidth, -row * kCellHeight, 0});
    }
    AddWidgets(canvas);
}

}  // namespace

void RegisterGalleryScene() {
    engine::World::RegisterScene("gallery", [](const std::string&) { BuildGallery(); });
}

}  // namespace content

#include "content/prefabs/TimeChallengePrefabs.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "gameplay/BombButtonManager.h"
#include "gameplay/DisplayBestScore.h"
#include "gameplay/DisplayScore.h"
#include "gameplay/DisplayTimeLevel.h"
#include "gameplay/DisplayTimeLevelOnSlider.h"
#include "gameplay/HelpDoneButton.h"
#include "platform/core/Animator.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuilders.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace content {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
namespace ui = engine::ui;

const Color kHudBack = Color::FromBytes(24, 20, 18, 200);
const Color kHudText = Color::FromBytes(250, 240, 220);
const Color kGold = Color::FromBytes(236, 200, 120);
const Color kTrack = Color::FromBytes(60, 48, 40);
const Color kClockFill = Color::FromBytes(96, 190, 90);
const Color kRunningOutFill = Color::FromBytes(222, 52, 40);
const Color kArmedBack = Color::FromBytes(210, 46, 34);
const Color kCardBack = Color::FromBytes(44, 34, 28, 250);
const Color kDim = Color::FromBytes(0, 0, 0, 170);

// The red clock pulses this many times a second, between full and this share of its brightness.
constexpr float kPulsesPerSecond = 2;
constexpr float kPulseLow = 0.6f;

// A two-state animator: `on` while the bool parameter is set, `off` otherwise.
std::shared_ptr<const engine::AnimatorController> SwitchController(const std::string& parameter,
                                                                   const std::string& off,
                                                                   const std::string& on) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->defaultState = off;
    c->states = {{off, ""}, {on, ""}};
    c->transitions = {{off, on, parameter, false, true}, {on, off, parameter, false, false}};
    return c;
}

float Pulse() {
    const float phase = float(engine::Time::time()) * kPulsesPerSecond * 2 * 3.14159265f;
    return kPulseLow + (1 - kPulseLow) * (0.5f + 0.5f * std::cos(phase));
}

Color Scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Shows the clock's state: a green bar, turning red and pulsing once time runs out.
class TimeSliderLook : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<ui::UiImage> fill;
    void Update() override {
        if (!anim || !fill) return;
        fill->color =
            anim->CurrentState() == "RunningOut" ? Scaled(kRunningOutFill, Pulse()) : kClockFill;
    }
};

// Shows whether the bomb is armed: a red pulsing button with a hint beside it.
class BombButtonLook : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<ui::UiImage> back;
    engine::Ref<ui::UiImage> icon;
    engine::Ref<Object> hint;
    void Update() override {
        if (!anim || !back || !icon) return;
        const bool armed = anim->CurrentState() == "Ready";
        back->color = armed ? Scaled(kArmedBack, Pulse()) : kHudBack;
        icon->color = armed ? kHudText : kGold;
        if (hint && hint->activeSelf() != armed) hint->SetActive(armed);
    }
};

ui::UiText* Label(Object* parent, const std::string& name, float size, const ui::Layout& layout,
                  ui::HorizontalAlign align) {
    ui::UiText* text = ui::CreateText(parent, name, "", size, layout);
    text->color = kHudText;
    text->horizontal = align;
    text->vertical = ui::VerticalAlign::Middle;
    text->wordWrap = false;
    text->gameObject().AddComponent<ui::Shadow>();
    return text;
}

// The clock at the top of the screen: level, score and best score above a bar of time left.
void BuildTimeSlider(Object& o) {
    o.layer = engine::Layers::UI;
    // Wide enough for six-digit scores side by side, and clear of the corner counters.
    constexpr float kWidth = 1040, kHeight = 150, kPad = 24;
    ui::Layout{.anchorMin = {0.5f, 1},
               .anchorMax = {0.5f, 1},
               .pivot = {0.5f, 1},
               .position = {0, -12},
               .size = {kWidth, kHeight}}
        .ApplyTo(*o.AddComponent<ui::RectTransform>());
    o.AddComponent<ui::UiImage>()->color = kHudBack;

    // The top row: the level on the left, the best score on the right, the score between.
    constexpr float kRowTop = -38, kLevelWidth = 250, kBestWidth = 330;
    constexpr float kScoreWidth = kWidth - 2 * kPad - kLevelWidth - kBestWidth;
    auto top = [&](float x, float width) {
        return ui::Layout{.anchorMin = {0, 1},
                          .anchorMax = {0, 1},
                          .pivot = {0, 0.5f},
                          .position = {kPad + x, kRowTop},
                          .size = {width, 56}};
    };
    Label(&o, "LevelText", 40, top(0, kLevelWidth), ui::HorizontalAlign::Left)
        ->gameObject()
        .AddComponent<DisplayTimeLevelOnSlider>();
    Label(&o, "ScoreText", 40, top(kLevelWidth, kScoreWidth), ui::HorizontalAlign::Center)
        ->gameObject()
        .AddComponent<DisplayScore>();
    Label(&o, "BestScoreText", 30, top(kLevelWidth + kScoreWidth, kBestWidth),
          ui::HorizontalAlign::Right)
        ->gameObject()
        .AddComponent<DisplayBestScore>();

    Object* bar = ui::CreateUiObject(&o, "Slider",
                                     {.anchorMin = {0, 0},
                                      .anchorMax = {1, 0},
                                      .pivot = {0.5f, 0},
                                      .position = {0, 18},
                                      .size = {-2 * kPad, 58}});
    auto* slider = bar->AddComponent<ui::Slider>();
    // The clock only shows time: it takes the pointer (nothing under it reacts) but cannot be
    // dragged, and is drawn in full colour.
    slider->interactable = false;
    slider->disabledColor = slider->normalColor;
    ui::CreatePanel(bar, "Background", ui::Layout::Stretch(), kTrack);
    Object* fill = ui::CreatePanel(
        bar, "Fill", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0, 0.5f}, .size = {0, 0}},
        kClockFill);
    slider->fillRect = fill->GetComponent<ui::RectTransform>();
    Label(bar, "ClockText", 40, ui::Layout::Stretch(), ui::HorizontalAlign::Center)
        ->gameObject()
        .AddComponent<DisplayTimeLevel>();
    auto* anim = bar->AddComponent<engine::Animator>(
        SwitchController("isTimeRunningOut", "Normal", "RunningOut"));
    auto* look = bar->AddComponent<TimeSliderLook>();
    look->anim = anim;
    look->fill = fill->GetComponent<ui::UiImage>();
}

// The bomb button at the right edge, with the hint that shows while the bomb is armed.
void BuildBombButton(Object& o) {
    o.layer = engine::Layers::UI;
    constexpr float kSide = 150;
    ui::Layout::At({1, 0.5f}, {-110, 140}, {kSide, kSide})
        .ApplyTo(*o.AddComponent<ui::RectTransform>());
    auto* back = o.AddComponent<ui::UiImage>();
    back->color = kHudBack;
    o.AddComponent<ui::Button>();
    Object* iconObject = ui::CreateUiObject(&o, "Icon", ui::Layout::Stretch(18));
    auto* icon = iconObject->AddComponent<ui::UiImage>();
    icon->sprite = "UI/Bomb";
    icon->raycastTarget = false;
    icon->color = kGold;

    Object* hint = ui::CreatePanel(&o, "Hint",
                                   {.anchorMin = {0, 0.5f},
                                    .anchorMax = {0, 0.5f},
                                    .pivot = {1, 0.5f},
                                    .position = {-16, 0},
                                    .size = {420, 120}},
                                   kHudBack);
    hint->GetComponent<ui::UiImage>()->raycastTarget = false;
    ui::UiText* hintText = ui::CreateText(
        hint, "Text", "<b>BOMB READY</b>\nTap a boulder or a wall", 34, ui::Layout::Stretch(10));
    hintText->color = kHudText;
    hintText->horizontal = ui::HorizontalAlign::Center;
    hintText->vertical = ui::VerticalAlign::Middle;
    hint->SetActive(false);

    auto* anim = o.AddComponent<engine::Animator>(SwitchController("bombReady", "Idle", "Ready"));
    auto* look = o.AddComponent<BombButtonLook>();
    look->anim = anim;
    look->back = back;
    look->icon = icon;
    look->hint = hint;
    o.AddComponent<BombButtonManager>();
}

struct HelpRow {
    const char* sprites[2];
    const char* text;
};

// What the time challenge asks, one picture and one line each.
const HelpRow kHelpRows[] = {
    {{"Diamond", nullptr},
     "<b>Collect every diamond.</b> Each one scores as many points as the level number."},
    {{"Gate/open", "Player/idle"},
     "<b>No diamond left: the gate opens.</b> Walk in to reach the next, bigger board."},
    {{"UI/Clock", nullptr},
     "<b>Beat the clock.</b> The time left when you walk in is added to your score."},
    {{"UI/Bomb", "Stone"},
     "<b>One bomb a level.</b> Press the bomb button, then tap a boulder or a wall."},
    {{"Skull/left", "Stone"}, "<b>Mind the skulls</b> and the boulders falling from above."},
};

// A picture of the clock bar for the help: the real bar cannot be a sprite.
void ClockPicture(Object* parent) {
    Object* bar =
        ui::CreatePanel(parent, "Clock", ui::Layout::At({0.5f, 0.5f}, {}, {150, 44}), kTrack);
    ui::CreatePanel(bar, "Fill",
                    {.anchorMin = {0, 0}, .anchorMax = {0.6f, 1}, .pivot = {0, 0.5f}, .size = {}},
                    kClockFill);
}

void BuildHelpImage(Object& o) {
    o.layer = engine::Layers::UI;
    ui::Layout::Stretch().ApplyTo(*o.AddComponent<ui::RectTransform>());
    // The dim cover takes every press, so nothing of the HUD works under the help.
    o.AddComponent<ui::UiImage>()->color = kDim;

    constexpr float kRowHeight = 124, kTitle = 130, kButtonArea = 170;
    const float cardHeight = kTitle + kRowHeight * float(std::size(kHelpRows)) + kButtonArea;
    Object* card = ui::CreatePanel(&o, "Card", ui::Layout::At({0.5f, 0.5f}, {}, {1400, cardHeight}),
                                   kCardBack);
    ui::UiText* title = ui::CreateText(card, "Title", "<b>TIME CHALLENGE</b>", 64,
                                       {.anchorMin = {0, 1},
                                        .anchorMax = {1, 1},
                                        .pivot = {0.5f, 1},
                                        .position = {0, -28},
                                        .size = {0, 80}});
    title->color = kGold;
    title->horizontal = ui::HorizontalAlign::Center;
    title->vertical = ui::VerticalAlign::Middle;

    float y = -kTitle;
    int index = 0;
    for (const HelpRow& row : kHelpRows) {
        Object* line = ui::CreateUiObject(card, "Row" + std::to_string(++index),
                                          {.anchorMin = {0, 1},
                                           .anchorMax = {1, 1},
                                           .pivot = {0.5f, 1},
                                           .position = {0, y},
                                           .size = {-80, kRowHeight}});
        y -= kRowHeight;
        Object* picture = ui::CreateUiObject(line, "Picture",
                                             {.anchorMin = {0, 0.5f},
                                              .anchorMax = {0, 0.5f},
                                              .pivot = {0, 0.5f},
                                              .size = {220, 100}});
        if (std::string(row.sprites[0]) == "UI/Clock") {
            ClockPicture(picture);
        } else {
            const bool pair = row.sprites[1] != nullptr;
            for (int k = 0; k < (pair ? 2 : 1); ++k) {
                const float x = pair ? (k == 0 ? -52.f : 52.f) : 0.f;
                Object* image = ui::CreateUiObject(picture, row.sprites[k],
                                                   ui::Layout::At({0.5f, 0.5f}, {x, 0}, {96, 96}));
                auto* img = image->AddComponent<ui::UiImage>();
                img->sprite = row.sprites[k];
                img->raycastTarget = false;
                if (std::string(row.sprites[k]) == "UI/Bomb") img->color = kGold;
            }
        }
        ui::UiText* text = ui::CreateText(line, "Text", row.text, 38,
                                          {.anchorMin = {0, 0},
                                           .anchorMax = {1, 1},
                                           .pivot = {0, 0.5f},
                                           .position = {250, 0},
                                           .size = {-250, 0}});
        text->color = kHudText;
        text->vertical = ui::VerticalAlign::Middle;
    }

    ui::Button* done = ui::CreateButton(card, "HelpDoneButton", "GOT IT!", nullptr,
                                        {.anchorMin = {0.5f, 0},
                                         .anchorMax = {0.5f, 0},
                                         .pivot = {0.5f, 0},
                                         .position = {0, 40},
                                         .size = {420, 110}});
    done->gameObject().AddComponent<HelpDoneButton>();
    // Enter and Escape close it too, and the pause key opens no pause panel behind it.
    auto* scope = o.AddComponent<engine::ui::FocusScope>();
    scope->defaultButton = done;
    scope->onBack.AddListener([done] { done->onClick.Invoke(); });
}

}  // namespace

void RegisterTimeChallengePrefabs() {
    engine::Resources::Register("Prefabs/TimeSlider", BuildTimeSlider);
    engine::Resources::Register("Prefabs/BombButton", BuildBombButton);
    engine::Resources::Register("Prefabs/HelpImage", BuildHelpImage);
}

}  // namespace content

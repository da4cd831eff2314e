#include "content/prefabs/TimeChallengePrefabs.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "content/ui/UiParts.h"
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
#include "settings/TranslateByInput.h"

namespace content {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
namespace eui = engine::ui;
namespace colors = ui::colors;

// The clock bar lets the board's cells show through it, like every part of the HUD.
const Color kTrack = Color::FromBytes(60, 48, 40, 110);
const Color kClockFill = Color::FromBytes(96, 190, 90, 140);
const Color kRunningOutFill = Color::FromBytes(222, 52, 40, 160);
const Color kIcon = Color::FromBytes(255, 255, 255, 225);
const Color kClockBoxColor = Color::FromBytes(20, 16, 14, 170);

// Red things pulse this many times a second, between full and this share of their brightness.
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
    engine::Ref<eui::UiImage> fill;
    void Update() override {
        if (!anim || !fill) return;
        fill->color =
            anim->CurrentState() == "RunningOut" ? Scaled(kRunningOutFill, Pulse()) : kClockFill;
    }
};

// Shows whether the bomb is armed: a red pulsing pad with a hint beside it.
class BombButtonLook : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<eui::UiImage> pad;
    engine::Ref<Object> hint;
    void Update() override {
        if (!anim || !pad) return;
        const bool armed = anim->CurrentState() == "Ready";
        pad->sprite = armed ? "HudPadArmed" : "HudPad";
        pad->color = armed ? Scaled({1, 1, 1, 1}, Pulse()) : Color{1, 1, 1, 1};
        if (hint && hint->activeSelf() != armed) hint->SetActive(armed);
    }
};

eui::UiText* HudLabel(Object* parent, const std::string& name, float size,
                      const eui::Layout& layout, eui::HorizontalAlign align) {
    eui::UiText* text = ui::Label(parent, name, "", size, layout);
    text->horizontal = align;
    text->wordWrap = false;
    text->gameObject().AddComponent<eui::Shadow>();
    return text;
}

// A prompt in the current language that names the keys on a desktop and the taps on a touch
// screen.
void ByInput(eui::UiText* text, const char* touchKey, const char* keysKey) {
    auto* prompt = text->gameObject().AddComponent<TranslateByInput>();
    prompt->touchKey = touchKey;
    prompt->keysKey = keysKey;
}

// The clock at the top of the screen: level, score and best score above a bar of time left.
void BuildTimeSlider(Object& o) {
    o.layer = engine::Layers::UI;
    // Wide enough for six-digit scores side by side, and clear of the corner counters.
    constexpr float kWidth = 1040, kHeight = 150, kPad = 24;
    eui::Layout{.anchorMin = {0.5f, 1},
                .anchorMax = {0.5f, 1},
                .pivot = {0.5f, 1},
                .position = {0, -12},
                .size = {kWidth, kHeight}}
        .ApplyTo(*o.AddComponent<eui::RectTransform>());
    auto* plate = o.AddComponent<eui::UiImage>();
    plate->color = colors::kHudPlate;

    // The top row: the level on the left, the best score on the right, the score between.
    constexpr float kRowTop = -38, kLevelWidth = 250, kBestWidth = 330;
    constexpr float kScoreWidth = kWidth - 2 * kPad - kLevelWidth - kBestWidth;
    auto top = [&](float x, float width) {
        return eui::Layout{.anchorMin = {0, 1},
                           .anchorMax = {0, 1},
                           .pivot = {0, 0.5f},
                           .position = {kPad + x, kRowTop},
                           .size = {width, 56}};
    };
    HudLabel(&o, "LevelText", 40, top(0, kLevelWidth), eui::HorizontalAlign::Left)
        ->gameObject()
        .AddComponent<DisplayTimeLevelOnSlider>();
    HudLabel(&o, "ScoreText", 40, top(kLevelWidth, kScoreWidth), eui::HorizontalAlign::Center)
        ->gameObject()
        .AddComponent<DisplayScore>();
    eui::UiText* best =
        HudLabel(&o, "BestScoreText", 30, top(kLevelWidth + kScoreWidth, kBestWidth),
                 eui::HorizontalAlign::Right);
    best->color = colors::kDimText;
    best->gameObject().AddComponent<DisplayBestScore>();

    Object* bar = eui::CreateUiObject(&o, "Slider",
                                      {.anchorMin = {0, 0},
                                       .anchorMax = {1, 0},
                                       .pivot = {0.5f, 0},
                                       .position = {0, 18},
                                       .size = {-2 * kPad, 58}});
    auto* slider = bar->AddComponent<eui::Slider>();
    // The clock only shows time: it takes the pointer (nothing under it reacts) but cannot be
    // dragged, and is drawn in full colour.
    slider->interactable = false;
    slider->disabledColor = slider->normalColor;
    eui::CreatePanel(bar, "Background", eui::Layout::Stretch(), kTrack);
    Object* fill = eui::CreatePanel(
        bar, "Fill", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0, 0.5f}, .size = {0, 0}},
        kClockFill);
    slider->fillRect = fill->GetComponent<eui::RectTransform>();
    // The time left in a box of its own, wide enough for "0000.000" (from level 99 the clock
    // starts above 1000 s): the digits all have one width and the text starts at the box's
    // left, so the whole seconds stay in place while the decimals come and go.
    constexpr float kClockBox = 240;
    Object* box = eui::CreatePanel(
        bar, "ClockBox",
        eui::Layout{.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 1}, .size = {kClockBox, -8}},
        kClockBoxColor);
    box->GetComponent<eui::UiImage>()->raycastTarget = false;
    HudLabel(box, "ClockText", 40, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-36, 0}},
             eui::HorizontalAlign::Left)
        ->gameObject()
        .AddComponent<DisplayTimeLevel>();
    auto* anim = bar->AddComponent<engine::Animator>(
        SwitchController("isTimeRunningOut", "Normal", "RunningOut"));
    auto* look = bar->AddComponent<TimeSliderLook>();
    look->anim = anim;
    look->fill = fill->GetComponent<eui::UiImage>();
}

// The bomb button at the right edge, above the move buttons, with the hint that shows while the
// bomb is armed.
void BuildBombButton(Object& o) {
    o.layer = engine::Layers::UI;
    constexpr float kSide = 150;
    eui::Layout::At({1, 0.5f}, {-36 - kSide / 2, 140}, {kSide, kSide})
        .ApplyTo(*o.AddComponent<eui::RectTransform>());
    auto* pad = o.AddComponent<eui::UiImage>();
    pad->sprite = "HudPad";
    o.AddComponent<eui::Button>();
    ui::Picture(&o, "Icon", "UI/Bomb", kIcon,
                eui::Layout::At({0.5f, 0.5f}, {}, {kSide * 0.66f, kSide * 0.66f}));

    // Above the button, in the corner least in the way: it lets taps through to the board.
    Object* hint = eui::CreateUiObject(&o, "Hint",
                                       {.anchorMin = {1, 1},
                                        .anchorMax = {1, 1},
                                        .pivot = {1, 0},
                                        .position = {0, 10},
                                        .size = {520, 140}});
    auto* plate = hint->AddComponent<eui::UiImage>();
    plate->color = colors::kPanel;
    plate->raycastTarget = false;
    ByInput(ui::Label(hint, "Text", "", 32, eui::Layout::Stretch(12)), "bomb_ready",
            "bomb_ready_keys");
    hint->SetActive(false);

    auto* anim = o.AddComponent<engine::Animator>(SwitchController("bombReady", "Idle", "Ready"));
    auto* look = o.AddComponent<BombButtonLook>();
    look->anim = anim;
    look->pad = pad;
    look->hint = hint;
    o.AddComponent<BombButtonManager>();
}

struct HelpRow {
    const char* sprites[2];
    const char* key;
    // The line on a desktop, where it names the keys; null when it is the same.
    const char* keysKey;
};

// What the time challenge asks, one picture and one line each.
const HelpRow kHelpRows[] = {
    {{"Diamond", nullptr}, "time_help_diamonds", nullptr},
    {{"Gate/open", "Player/idle"}, "time_help_gate", nullptr},
    {{nullptr, nullptr}, "time_help_clock", nullptr},
    {{"UI/Bomb", "Stone"}, "time_help_bomb", "time_help_bomb_keys"},
    {{"Skull/left", "Stone"}, "time_help_danger", nullptr},
};

// A small clock bar, for the help's clock row.
void ClockPicture(Object* parent) {
    Object* bar =
        eui::CreatePanel(parent, "Clock", eui::Layout::At({0.5f, 0.5f}, {}, {150, 44}), kTrack);
    eui::CreatePanel(bar, "Fill",
                     {.anchorMin = {0, 0}, .anchorMax = {0.6f, 1}, .pivot = {0, 0.5f}, .size = {}},
                     kClockFill);
}

// The help of a first play: a dim cover over everything (it takes every press) and a card of
// pictures and lines in the current language, closed by its play button.
void BuildHelpImage(Object& o) {
    o.layer = engine::Layers::UI;
    eui::Layout::Stretch().ApplyTo(*o.AddComponent<eui::RectTransform>());
    constexpr float kRowHeight = 140, kTitle = 130, kButtonArea = 170, kPictureWidth = 220;
    const float cardHeight = kTitle + kRowHeight * float(std::size(kHelpRows)) + kButtonArea;
    Object* card = ui::PanelFrame(o, {1400, cardHeight});
    eui::UiText* title = ui::TranslatedLabel(card, "Title", "time", 64, ui::Row(28, {1300, 80}));
    title->color = colors::kGold;

    float y = kTitle;
    int index = 0;
    for (const HelpRow& row : kHelpRows) {
        Object* line = eui::CreateUiObject(card, "Row" + std::to_string(++index),
                                           ui::Row(y, {1320, kRowHeight}));
        y += kRowHeight;
        Object* picture = eui::CreateUiObject(line, "Picture",
                                              {.anchorMin = {0, 0.5f},
                                               .anchorMax = {0, 0.5f},
                                               .pivot = {0, 0.5f},
                                               .size = {kPictureWidth, 100}});
        if (!row.sprites[0]) ClockPicture(picture);
        const bool pair = row.sprites[1] != nullptr;
        for (int k = 0; k < 2 && row.sprites[k]; ++k) {
            const float x = pair ? (k == 0 ? -52.f : 52.f) : 0.f;
            const std::string sprite = row.sprites[k];
            ui::Picture(picture, sprite, sprite, kIcon,
                        eui::Layout::At({0.5f, 0.5f}, {x, 0}, {96, 96}));
        }
        eui::UiText* text = ui::Label(line, "Text", "", 36,
                                      {.anchorMin = {0, 0},
                                       .anchorMax = {1, 1},
                                       .pivot = {0, 0.5f},
                                       .position = {kPictureWidth + 30, 0},
                                       .size = {-(kPictureWidth + 30), 0}});
        text->horizontal = eui::HorizontalAlign::Left;
        ByInput(text, row.key, row.keysKey ? row.keysKey : row.key);
    }

    eui::Button* done = ui::PanelButton(card, "HelpDoneButton", "PLAY", "UI/Play", nullptr,
                                        eui::Layout::At({0.5f, 0}, {0, 40 + 55}, {440, 110}), true);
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

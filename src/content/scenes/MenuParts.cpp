/*
 * Builds the common pieces of menu screens: translated labels, shadowed buttons and a modal panel
 * with a title and a close button. Panel nests a box inside a full-screen dimmer and puts an empty
 * "Body" in the box; callers pass the returned dimmer to Body to get the place for their own
 * content.
 */
#include "content/scenes/MenuParts.h"

#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "settings/Constans.h"

namespace content::menu {
namespace ui = engine::ui;
using engine::Color;

namespace {
const Color kPanelColor = Color::FromBytes(34, 26, 22);
const Color kDim = Color::FromBytes(0, 0, 0, 150);
const Color kTitle = Color::FromBytes(255, 214, 120);
constexpr float kTitleHeight = 110;
}  // namespace

ui::UiText* Label(engine::Object* parent, const std::string& key, float size,
                  const ui::Layout& layout, bool centred) {
    // The translation key doubles as the object's name, so labels with the same key under one
    // parent cannot be told apart by name.
    ui::UiText* text = ui::CreateText(parent, key, Constans::GetTranslation(key), size, layout);
    if (centred) text->horizontal = ui::HorizontalAlign::Center;
    text->vertical = ui::VerticalAlign::Middle;
    text->color = Color::FromBytes(245, 236, 220);
    return text;
}

ui::Button* Button(engine::Object* parent, const std::string& name, const std::string& key,
                   std::function<void()> onClick, const ui::Layout& layout) {
    ui::Button* button =
        ui::CreateButton(parent, name, Constans::GetTranslation(key), std::move(onClick), layout);
    button->gameObject().AddComponent<ui::Shadow>()->effectDistance = {6, -6};
    return button;
}

engine::Object* Panel(engine::Object* canvas, const std::string& name, const std::string& titleKey,
                      engine::Vec2 size, std::function<void()> onClose) {
    // The dimmed screen behind takes the pointer, so the menu below cannot be pressed.
    engine::Object* panel = ui::CreatePanel(canvas, name, ui::Layout::Stretch(), kDim);
    auto* scope = panel->AddComponent<ui::FocusScope>();
    // Going back and pressing the close button run the same callback. It is copied here rather
    // than moved, because the button below needs it too.
    scope->onBack.AddListener(onClose);
    engine::Object* box =
        ui::CreatePanel(panel, "Box", ui::Layout::At({0.5f, 0.5f}, {}, size), kPanelColor);
    box->AddComponent<ui::Shadow>()->effectDistance = {10, -10};
    // The title is 240 narrower than the box, 120 on each side, which clears the close button's 90
    // plus its margin of 20.
    ui::UiText* title = Label(box, titleKey, 60,
                              {.anchorMin = {0, 1},
                               .anchorMax = {1, 1},
                               .pivot = {0.5f, 1},
                               .position = {0, -10},
                               .size = {-240, kTitleHeight}});
    title->color = kTitle;
    ui::CreateButton(box, "Close", "X", onClose,
                     {.anchorMin = {1, 1},
                      .anchorMax = {1, 1},
                      .pivot = {1, 1},
                      .position = {-20, -20},
                      .size = {90, 90}});
    // Starts 30 above the box's bottom and is 170 shorter than the box, so it ends 140 below the
    // top. The title ends at 120 (10 + 110), leaving a gap of 20. Change kTitleHeight and both
    // move together.
    ui::CreateUiObject(box, "Body",
                       {.anchorMin = {0, 0},
                        .anchorMax = {1, 1},
                        .pivot = {0.5f, 0},
                        .position = {0, 30},
                        .size = {-80, -(kTitleHeight + 60)}});
    // The outer dimmer is returned, not the box, so removing it takes the whole panel away.
    return panel;
}

// Expects an object made by Panel, whose first child is the box. Anything inserted ahead of the
// box would be searched instead, and a panel without children must not be passed. If the box has
// no "Body", the box itself is returned.
engine::Object* Body(engine::Object* panel) {
    engine::Object* box = panel->children().front();
    for (engine::Object* child : box->children())
        if (child->name == "Body") return child;
    return box;
}

}  // namespace content::menu

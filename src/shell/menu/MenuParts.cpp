/*
 * Wraps the shared UI helpers into the pieces the menu's panels are made of. Panel builds the
 * frame, title, empty body and close button, and Body later finds that body by name, so the object
 * names used here are part of how the two work together.
 */
#include "shell/menu/MenuParts.h"

#include "content/ui/UiParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace shell::menu {
namespace eui = engine::ui;
namespace colors = content::ui::colors;

namespace {
// The title covers 10 to 120 units below the box's top and the body starts at 140. In a box 1010
// high the body is 1010 - 170 = 840 high and ends 30 above the bottom.
constexpr float kTitleHeight = 110;
constexpr float kCloseSize = 90;
}  // namespace

eui::UiText* Label(engine::Object* parent, const std::string& key, float size,
                   const eui::Layout& layout, bool centred) {
    // The key serves as the object's name too, so labels with the same key under one parent also
    // share a name.
    eui::UiText* text = content::ui::TranslatedLabel(parent, key, key, size, layout);
    if (!centred) text->horizontal = eui::HorizontalAlign::Left;
    return text;
}

eui::Button* Button(engine::Object* parent, const std::string& name, const std::string& key,
                    const std::string& icon, std::function<void()> onClick,
                    const eui::Layout& layout, bool isDefault) {
    return content::ui::PanelButton(parent, name, key, icon, std::move(onClick), layout, isDefault);
}

engine::Object* Panel(engine::Object* canvas, const std::string& name, const std::string& titleKey,
                      engine::Vec2 size, const std::function<void()>& onClose) {
    engine::Object* panel = eui::CreateUiObject(canvas, name);
    // The dimmed screen behind takes the pointer, so the menu below cannot be pressed.
    engine::Object* box = content::ui::PanelFrame(*panel, size);
    // The back key and the close button run the same onClose. The scope is on the root, where
    // callers look for it to set a default button.
    panel->AddComponent<eui::FocusScope>()->onBack.AddListener(onClose);
    // The width loses 130 units on both sides, though the close button needs only the right one,
    // so the title stays centred in the box.
    eui::UiText* title =
        content::ui::TranslatedLabel(box, "Title", titleKey, 64,
                                     {.anchorMin = {0, 1},
                                      .anchorMax = {1, 1},
                                      .pivot = {0.5f, 1},
                                      .position = {0, -10},
                                      .size = {-2 * (kCloseSize + 40), kTitleHeight}});
    title->color = colors::kGold;
    // The body comes before the close button, so the keyboard starts on the content.
    eui::CreateUiObject(box, "Body",
                        {.anchorMin = {0, 0},
                         .anchorMax = {1, 1},
                         .pivot = {0.5f, 0},
                         .position = {0, 30},
                         .size = {-80, -(kTitleHeight + 60)}});
    eui::Button* close = eui::CreateButton(box, "Close", "X", onClose,
                                           {.anchorMin = {1, 1},
                                            .anchorMax = {1, 1},
                                            .pivot = {1, 1},
                                            .position = {-20, -20},
                                            .size = {kCloseSize, kCloseSize}});
    close->gameObject().GetComponent<eui::UiImage>()->color = colors::kOtherButton;
    return panel;
}

engine::Object* Body(engine::Object* panel) {
    // Looks exactly two levels down, for a "Box" under the panel and a "Body" under that; renaming
    // either object breaks the search.
    for (engine::Object* part : panel->children())
        if (part->name == "Box")
            for (engine::Object* child : part->children())
                if (child->name == "Body") return child;
    // With no such body the panel itself is returned, never null, so content would land on the
    // root, outside the frame.
    return panel;
}

}  // namespace shell::menu

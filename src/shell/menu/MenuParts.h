#pragma once
#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/UiBuilders.h"

namespace engine::ui {
class Button;
class UiText;
}  // namespace engine::ui

// Building blocks of the menu screens, in the look of the play's panels (content/ui/UiParts).
namespace shell::menu {

// A translated label, centred unless told otherwise.
engine::ui::UiText* Label(engine::Object* parent, const std::string& key, float size,
                          const engine::ui::Layout& layout, bool centred = true);
// A button with an icon and a translated caption.
engine::ui::Button* Button(engine::Object* parent, const std::string& name, const std::string& key,
                           const std::string& icon, std::function<void()> onClick,
                           const engine::ui::Layout& layout, bool isDefault = false);
// A panel over the whole screen with a title, a close button in its corner and its own keyboard
// scope whose back key closes it; the content goes into Body(panel).
engine::Object* Panel(engine::Object* canvas, const std::string& name, const std::string& titleKey,
                      engine::Vec2 size, const std::function<void()>& onClose);
engine::Object* Body(engine::Object* panel);

}  // namespace shell::menu

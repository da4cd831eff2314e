#pragma once
#include <functional>
#include <string>

#include "platform/core/Image.h"
#include "platform/core/Object.h"
#include "platform/core/Vec.h"

namespace engine {
class World;
}

namespace engine::ui {

class Button;
class InputField;
class RectTransform;
class ScrollList;
class Slider;
class UiText;

// A RectTransform's settings in one value, e.g. `{.anchorMin = {0, 1}, .anchorMax = {0, 1},
// .position = {120, -60}, .size = {200, 80}}` for a box near the top left corner.
struct Layout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};

    // Fills the parent, `margin` reference units in from each edge.
    static Layout Stretch(float margin = 0);
    // A box of a fixed size whose centre is `position` away from an anchor point of the parent.
    static Layout At(Vec2 anchor, Vec2 position, Vec2 size);
    void ApplyTo(RectTransform& rt) const;
};

// The root object "Canvas" with its Canvas, RectTransform, UiSystem and FocusNavigator.
Object* CreateCanvas(World& world);
// An empty UI object (a group) under parent.
Object* CreateUiObject(Object* parent, const std::string& name,
                       const Layout& layout = Layout::Stretch());
// A coloured rect that takes the pointer, so nothing under it can be pressed.
Object* CreatePanel(Object* parent, const std::string& name,
                    const Layout& layout = Layout::Stretch(),
                    Color color = Color::FromBytes(30, 24, 20, 230));
UiText* CreateText(Object* parent, const std::string& name, const std::string& text, float fontSize,
                   const Layout& layout = Layout::Stretch());
// A button with a centred label in its child "Text".
Button* CreateButton(Object* parent, const std::string& name, const std::string& label,
                     std::function<void()> onClick,
                     const Layout& layout = Layout::At({0.5f, 0.5f}, {}, {360, 110}));
// A slider with children "Background", "Fill" and "HandleArea", the strip its child "Handle"
// slides in.
Slider* CreateSlider(Object* parent, const std::string& name, float minValue, float maxValue,
                     float value, const Layout& layout = Layout::At({0.5f, 0.5f}, {}, {600, 40}));
// A field with children "Placeholder" and "Text".
InputField* CreateInputField(Object* parent, const std::string& name,
                             const std::string& placeholder,
                             const Layout& layout = Layout::At({0.5f, 0.5f}, {}, {600, 90}));
// A viewport with a child "Content" of the given height, anchored to its top, for the items,
// and a child "Hints" over them that shows when the list goes on beyond an edge.
ScrollList* CreateScrollList(Object* parent, const std::string& name, float contentHeight,
                             const Layout& layout = Layout::Stretch());

}  // namespace engine::ui

/*
 * Builds ready-wired widgets in code: each builder makes an object under a parent, applies a
 * Layout to its RectTransform, adds the widget component and creates the children that component
 * refers to. CreateUiObject is the common step below the canvas; CreatePanel adds an image to it
 * and CreateText a label. The builders that return a component rather than an object leave its
 * object reachable through the component.
 */
#include "platform/ui/UiBuilders.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollHints.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"

namespace engine::ui {
namespace {

const Color kButtonColor = Color::FromBytes(236, 200, 120);
const Color kDarkText = Color::FromBytes(40, 28, 20);
const Color kFieldColor = Color::FromBytes(250, 246, 236);
const Color kHintText = Color::FromBytes(40, 28, 20, 128);
const Color kTrackColor = Color::FromBytes(70, 56, 46);
const Color kFillColor = Color::FromBytes(236, 200, 120);
const Color kHandleColor = Color::FromBytes(250, 246, 236);
// Used both as the handle's width and as the amount its sliding area is narrower than the slider;
// the two must stay equal for the handle to end flush with the track.
constexpr float kHandleWidth = 40;

UiImage* AddImage(Object& object, Color color) {
    auto* image = object.AddComponent<UiImage>();
    image->color = color;
    return image;
}

}  // namespace

Layout Layout::Stretch(float margin) {
    // With the anchors on the parent's corners, size is the difference from the parent's size. A
    // margin of 10 gives -20 on each axis, so a 360 x 110 parent leaves 340 x 90, centred by the
    // default pivot.
    return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-2 * margin, -2 * margin}};
}

Layout Layout::At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .position = position, .size = size};
}

// Overwrites all five settings, so a field left out of a Layout resets the transform to the Layout
// default rather than keeping what was there.
void Layout::ApplyTo(RectTransform& rt) const {
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = pivot;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
}

Object* CreateCanvas(World& world) {
    Object* canvas = world.CreateObject("Canvas");
    canvas->layer = Layers::UI;
    // The root needs its own rect, since the rects of the objects below are laid out relative to
    // their parents.
    Layout::Stretch().ApplyTo(*canvas->AddComponent<RectTransform>());
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<UiSystem>();
    canvas->AddComponent<FocusNavigator>();
    return canvas;
}

Object* CreateUiObject(Object* parent, const std::string& name, const Layout& layout) {
    // The object is made in the current world, whatever world the parent is in, so the parent
    // should belong to the current one.
    Object* object = World::Current().CreateObject(name);
    object->layer = Layers::UI;
    object->SetParent(parent);
    layout.ApplyTo(*object->AddComponent<RectTransform>());
    return object;
}

Object* CreatePanel(Object* parent, const std::string& name, const Layout& layout, Color color) {
    Object* panel = CreateUiObject(parent, name, layout);
    AddImage(*panel, color);
    return panel;
}

UiText* CreateText(Object* parent, const std::string& name, const std::string& text, float fontSize,
                   const Layout& layout) {
    auto* label = CreateUiObject(parent, name, layout)->AddComponent<UiText>();
    label->text = text;
    label->fontSize = fontSize;
    return label;
}

Button* CreateButton(Object* parent, const std::string& name, const std::string& label,
                     std::function<void()> onClick, const Layout& layout) {
    Object* object = CreatePanel(parent, name, layout, kButtonColor);
    auto* button = object->AddComponent<Button>();
    // An empty function is not registered, so a button can be built without an action and given
    // its listeners later.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    UiText* text = CreateText(object, "Text", label, 44, Layout::Stretch(10));
    text->color = kDarkText;
    text->horizontal = HorizontalAlign::Center;
    text->vertical = VerticalAlign::Middle;
    return button;
}

Slider* CreateSlider(Object* parent, const std::string& name, float minValue, float maxValue,
                     float value, const Layout& layout) {
    Object* object = CreateUiObject(parent, name, layout);
    auto* slider = object->AddComponent<Slider>();
    CreatePanel(object, "Background", Layout::Stretch(), kTrackColor);
    // Both horizontal anchors start at the left edge with no extra width, so the fill is empty at
    // first. The slider then moves only anchorMax.x, which makes the fill's width that share of
    // the track: 0.25 of 600 units is 150.
    Object* fill = CreatePanel(
        object, "Fill",
        {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .size = {0, 0}}, kFillColor);
    // The handle slides in an area half its width in from each end, so at either end of the
    // range it still lies on the track.
    Object* area =
        CreateUiObject(object, "HandleArea",
                       {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-kHandleWidth, 0}});
    // The handle's centre follows its anchor across the area. On a 600 unit slider the area is 560
    // wide and starts at 20, so the centre runs from 20 to 580 and the handle's edges reach
    // exactly 0 and 600. The height of 20 is added to the area's, so the handle stands out 10
    // above and 10 below the track.
    Object* handle = CreatePanel(
        area, "Handle", {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .size = {kHandleWidth, 20}},
        kHandleColor);
    slider->fillRect = fill->GetComponent<RectTransform>();
    slider->handleRect = handle->GetComponent<RectTransform>();
    slider->minValue = minValue;
    slider->maxValue = maxValue;
    // Must come after the bounds and the two rects: against the default range of 0 to 1 a value of
    // 5 would be cut to 1, and without the rects the fill and handle would not move. No event is
    // sent for the starting value.
    slider->SetValueWithoutNotify(value);
    return slider;
}

InputField* CreateInputField(Object* parent, const std::string& name,
                             const std::string& placeholder, const Layout& layout) {
    Object* object = CreatePanel(parent, name, layout, kFieldColor);
    auto* field = object->AddComponent<InputField>();
    // The hint and the typed text share a font size, margin and alignment, so typing begins where
    // the hint stood.
    UiText* hint = CreateText(object, "Placeholder", placeholder, 40, Layout::Stretch(16));
    hint->color = kHintText;
    hint->vertical = VerticalAlign::Middle;
    hint->wordWrap = false;
    UiText* shown = CreateText(object, "Text", "", 40, Layout::Stretch(16));
    shown->color = kDarkText;
    shown->vertical = VerticalAlign::Middle;
    shown->wordWrap = false;
    // Typed tags such as "<b>" must show as the characters entered, not turn the text bold.
    shown->richText = false;
    field->placeholder = hint;
    field->textComponent = shown;
    return field;
}

ScrollList* CreateScrollList(Object* parent, const std::string& name, float contentHeight,
                             const Layout& layout) {
    Object* object = CreateUiObject(parent, name, layout);
    auto* list = object->AddComponent<ScrollList>();
    // The pivot and both vertical anchors are at the top, so a change of height moves only the
    // bottom edge and the first items stay put. The width follows the viewport's, as the
    // horizontal anchors span it and add nothing.
    Object* content = CreateUiObject(
        object, "Content",
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, contentHeight}});
    list->content = content->GetComponent<RectTransform>();
    // After the content, so the hints lie over the items.
    CreateUiObject(object, "Hints")->AddComponent<ScrollHints>()->color = kFillColor;
    return list;
}

}  // namespace engine::ui

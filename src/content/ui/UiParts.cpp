/*
 * Builds the shared pieces of the game's panels on top of the toolkit's own builders: labels,
 * pictures, buttons, the framed box and the layouts that place them. A panel usually starts from
 * its root, which yields the box to put content in; rows are then measured from the top of their
 * parent and buttons from the bottom. Visible text is either given directly or left to a Translate
 * component that holds its key.
 */
#include "content/ui/UiParts.h"

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "settings/Translate.h"

namespace content::ui {

namespace eui = engine::ui;

namespace {
// The frame around a panel's box, in reference units.
constexpr float kEdge = 6;
// Icon size as a share of the button's height.
constexpr float kIconShare = 0.62f;
// Longer labels take a second line where the button's height allows, and shrink only beyond.
constexpr float kLabelSize = 42;
}  // namespace

eui::UiText* Label(engine::Object* parent, const std::string& name, const std::string& text,
                   float fontSize, const eui::Layout& layout) {
    eui::UiText* label = eui::CreateText(parent, name, text, fontSize, layout);
    label->color = colors::kText;
    label->horizontal = eui::HorizontalAlign::Center;
    label->vertical = eui::VerticalAlign::Middle;
    return label;
}

// The text starts out empty; only the key is stored here, on the Translate component beside the
// text.
eui::UiText* TranslatedLabel(engine::Object* parent, const std::string& name,
                             const std::string& key, float fontSize, const eui::Layout& layout) {
    eui::UiText* label = Label(parent, name, "", fontSize, layout);
    label->gameObject().AddComponent<Translate>()->translateKey = key;
    return label;
}

engine::Object* Picture(engine::Object* parent, const std::string& name, const std::string& sprite,
                        engine::Color color, const eui::Layout& layout, float rotation) {
    engine::Object* o = eui::CreateUiObject(parent, name, layout);
    auto* image = o->AddComponent<eui::UiImage>();
    image->sprite = sprite;
    image->color = color;
    image->rotation = rotation;
    // The picture takes no presses itself, so an icon lying on a button doesn't catch the press
    // meant for the button.
    image->raycastTarget = false;
    return o;
}

// Starts from a toolkit button with an empty label, then recolours it and adds the icon. An empty
// key gives a centred icon and leaves the label blank. The icon and label room are worked out from
// layout.size.y, so it must be the button's real height, not an offset from stretched anchors.
eui::Button* PanelButton(engine::Object* parent, const std::string& name, const std::string& key,
                         const std::string& icon, std::function<void()> onClick,
                         const eui::Layout& layout, bool isDefault) {
    eui::Button* button = eui::CreateButton(parent, name, "", std::move(onClick), layout);
    engine::Object& o = button->gameObject();
    o.GetComponent<eui::UiImage>()->color =
        isDefault ? colors::kDefaultButton : colors::kOtherButton;
    const float h = layout.size.y;
    const float iconSize = h * kIconShare;
    if (key.empty()) {
        Picture(&o, "Icon", icon, colors::kButtonText,
                eui::Layout::At({0.5f, 0.5f}, {}, {iconSize, iconSize}));
    } else {
        Picture(&o, "Icon", icon, colors::kButtonText,
                eui::Layout::At({0, 0.5f}, {h / 2, 0}, {iconSize, iconSize}));
        // The label keeps the icon's room free on the left, with a gap after the icon as wide
        // as the icon's own margin, so even a label that fills its room never touches it.
        eui::RectTransform* rt = o.GetComponentInChildren<eui::UiText>()
                                     ->gameObject()
                                     .GetComponent<eui::RectTransform>();
        // At height 100 the icon is 62 wide and centred at 50, so it spans 19 to 81 and the label
        // starts at 100. Shifting the label by 40 and narrowing it by 120 leaves 100 free on the
        // left and 20 on the right.
        const float left = h, right = 20;
        rt->anchoredPosition = {(left - right) / 2, 0};
        rt->sizeDelta = {-(left + right), -10};
        auto* text = o.GetComponentInChildren<eui::UiText>();
        text->fontSize = kLabelSize;
        text->shrinkToFit = true;
        text->gameObject().AddComponent<Translate>()->translateKey = key;
    }
    return button;
}

// Colours the root itself as the backdrop, so the root must not already carry an image of its own.
// The edge is a larger panel created before the box: a box of 800 by 600 gets a frame of 812 by
// 612, showing 6 units on each side. Returns the box, the parent for the panel's content.
engine::Object* PanelFrame(engine::Object& root, engine::Vec2 boxSize) {
    root.AddComponent<eui::UiImage>()->color = colors::kBackdrop;
    eui::CreatePanel(
        &root, "Frame",
        eui::Layout::At({0.5f, 0.5f}, {}, boxSize + engine::Vec2{2 * kEdge, 2 * kEdge}),
        colors::kPanelEdge);
    return eui::CreatePanel(&root, "Box", eui::Layout::At({0.5f, 0.5f}, {}, boxSize),
                            colors::kPanel);
}

engine::Object* PanelRoot(engine::Object& root, engine::Vec2 boxSize) {
    root.layer = engine::Layers::UI;
    // The root is stretched over its parent before the frame is added, as the frame and box are
    // centred on it.
    eui::Layout::Stretch().ApplyTo(*root.AddComponent<eui::RectTransform>());
    return PanelFrame(root, boxSize);
}

// Centres a row of count equal buttons; index runs from 0 at the left. Two buttons 300 wide take
// 630 with the gap, so their centres lie at -165 and 165.
eui::Layout BottomButton(int index, int count, float width) {
    constexpr float kGap = 30;
    const float total = float(count) * width + float(count - 1) * kGap;
    const float x = -total / 2 + width / 2 + float(index) * (width + kGap);
    return eui::Layout::At({0.5f, 0}, {x, kPanelButtonBottom + kPanelButtonHeight / 2},
                           {width, kPanelButtonHeight});
}

// Going back invokes the back button's own click listeners, so key and click share one action. A
// null back adds no listener; otherwise the button must live as long as the scope, which keeps a
// plain pointer to it.
void PanelKeys(engine::Object& root, eui::Button* confirm, eui::Button* back) {
    auto* scope = root.AddComponent<eui::FocusScope>();
    scope->defaultButton = confirm;
    if (back) scope->onBack.AddListener([back] { back->onClick.Invoke(); });
}

// Takes the distance from the parent's top edge to the row's top edge: 100 with a height of 60
// puts the centre at -130.
eui::Layout Row(float top, engine::Vec2 size) {
    return eui::Layout::At({0.5f, 1}, {0, -top - size.y / 2}, size);
}

}  // namespace content::ui

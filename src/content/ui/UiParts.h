#pragma once
#include <functional>
#include <string>

#include "platform/core/Image.h"
#include "platform/ui/UiBuilders.h"

namespace engine::ui {
class Button;
class UiText;
}  // namespace engine::ui

// The look shared by the HUD and the panels, on the 1920 x 1080 reference canvas.
namespace content::ui {

namespace colors {
const engine::Color kBackdrop = engine::Color::FromBytes(0, 0, 0, 150);
const engine::Color kPanel = engine::Color::FromBytes(34, 27, 23, 240);
const engine::Color kPanelEdge = engine::Color::FromBytes(236, 200, 120);
// Light enough that the board's cells show through it: the HUD hides nothing.
const engine::Color kHudPlate = engine::Color::FromBytes(20, 16, 14, 100);
const engine::Color kText = engine::Color::FromBytes(250, 244, 230);
const engine::Color kDimText = engine::Color::FromBytes(214, 200, 176);
const engine::Color kError = engine::Color::FromBytes(255, 120, 100);
const engine::Color kDefaultButton = engine::Color::FromBytes(236, 200, 120);
const engine::Color kOtherButton = engine::Color::FromBytes(196, 182, 160);
const engine::Color kButtonText = engine::Color::FromBytes(40, 28, 20);
const engine::Color kGold = engine::Color::FromBytes(255, 206, 64);
const engine::Color kHeart = engine::Color::FromBytes(232, 56, 72);
}  // namespace colors

// A label, centred unless told otherwise, in the UI's light text colour.
engine::ui::UiText* Label(engine::Object* parent, const std::string& name, const std::string& text,
                          float fontSize, const engine::ui::Layout& layout);
// A label whose text is the translation of key, looked up when it is first shown.
engine::ui::UiText* TranslatedLabel(engine::Object* parent, const std::string& name,
                                    const std::string& key, float fontSize,
                                    const engine::ui::Layout& layout);
// A picture that lets the pointer through.
engine::Object* Picture(engine::Object* parent, const std::string& name, const std::string& sprite,
                        engine::Color color, const engine::ui::Layout& layout, float rotation = 0);
// A button with an icon at its left and the translation of key beside it (an icon alone when
// key is empty). The default button of a panel is drawn brighter than the others.
engine::ui::Button* PanelButton(engine::Object* parent, const std::string& name,
                                const std::string& key, const std::string& icon,
                                std::function<void()> onClick, const engine::ui::Layout& layout,
                                bool isDefault);

// A panel over the whole canvas: a dimmed backdrop that keeps the pointer off the board, and a
// framed box of the given size in the middle, which is returned.
engine::Object* PanelFrame(engine::Object& root, engine::Vec2 boxSize);
// A panel template's root: on the UI layer, over the whole canvas, with its PanelFrame.
engine::Object* PanelRoot(engine::Object& root, engine::Vec2 boxSize);

// The height of a panel's buttons, and their distance from the bottom of its box.
constexpr float kPanelButtonHeight = 110;
constexpr float kPanelButtonBottom = 36;
// Button `index` of `count` of equal width in a row along the bottom of a box.
engine::ui::Layout BottomButton(int index, int count, float width);
// Enter (A) presses the confirming button, Escape (B) the one that backs out (if any).
void PanelKeys(engine::Object& root, engine::ui::Button* confirm, engine::ui::Button* back);

// A layout for a box of this size whose top edge is `top` units below the top of its parent,
// centred across it.
engine::ui::Layout Row(float top, engine::Vec2 size);

}  // namespace content::ui

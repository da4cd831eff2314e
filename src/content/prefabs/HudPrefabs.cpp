#include "content/prefabs/HudPrefabs.h"

#include "content/ui/UiParts.h"
#include "gameplay/ButtonsManager.h"
#include "gameplay/ButtonsType.h"
#include "gameplay/ExtraLivesHolderManager.h"
#include "gameplay/FloatingText.h"
#include "gameplay/HowMuchToCollectText.h"
#include "gameplay/LessonText.h"
#include "gameplay/PauseButtonManager.h"
#include "gameplay/TimeText.h"
#include "gameplay/WholeBoardButton.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;
namespace eui = engine::ui;
namespace colors = ui::colors;

// Everything keeps to the corners and the top edge, so the middle of the screen, where the
// camera keeps the player, stays clear.
constexpr float kMargin = 36;
// A move button: large enough for a thumb at phone size, at most a third of the height.
constexpr float kMoveButton = 190;
// Together with kMoveButton this gives the grid step of the move buttons: 190 + 14 = 204.
constexpr float kMoveGap = 14;
// The arrow's side as a share of the button's width: 190 * 0.66 = 125.4.
constexpr float kArrowShare = 0.66f;
const engine::Color kArrowColor = engine::Color::FromBytes(255, 255, 255, 225);

// Arrow picture turns for each direction (the picture points right).
constexpr float kUp = 90, kLeft = 180, kDown = 270, kRight = 0;

// Adds the root's RectTransform, so a builder calls it once, before adding its children.
void UiRoot(Object& o, const eui::Layout& layout) {
    o.layer = engine::Layers::UI;
    layout.ApplyTo(*o.AddComponent<eui::RectTransform>());
}

eui::Layout Corner(Vec2 anchor, Vec2 offsetFromCorner, Vec2 size) {
    // Offsets point into the canvas from the given corner.
    const Vec2 sign{anchor.x < 0.5f ? 1.0f : -1.0f, anchor.y < 0.5f ? 1.0f : -1.0f};
    // The offset is measured to the near edges, while the layout wants the centre, so half the
    // size is added. The pause button, 130 square with margin 36 at {1, 1}, gets its centre at
    // {-101, -101}, since 36 + 65 = 101. An anchor coordinate of exactly 0.5 is treated like 1, so
    // this suits corners only.
    return eui::Layout::At(
        anchor,
        {sign.x * (offsetFromCorner.x + size.x / 2), sign.y * (offsetFromCorner.y + size.y / 2)},
        size);
}

// One hold-to-move button: pressing starts the move, letting go (anywhere) ends it.
void MoveButton(Object* group, ButtonsManager* manager, const std::string& name, float turn,
                const eui::Layout& layout, void (ButtonsManager::*press)(),
                void (ButtonsManager::*release)()) {
    // The panel colour is plain white so that the pad sprite is not tinted.
    Object* o = eui::CreatePanel(group, name, layout, {1, 1, 1, 1});
    o->GetComponent<eui::UiImage>()->sprite = "HudPad";
    auto* button = o->AddComponent<eui::Button>();
    // The listeners hold a raw pointer to the manager. It sits on the panel root above these
    // buttons, so both belong to the same object tree.
    button->onPointerDown.AddListener([manager, press] { (manager->*press)(); });
    button->onPointerUp.AddListener([manager, release] { (manager->*release)(); });
    const float arrow = layout.size.x * kArrowShare;
    // One right-pointing picture serves all four directions, turned by the given angle. Only the
    // width of the button is used, so the arrow is square.
    ui::Picture(o, "Arrow", "UI/Arrow", kArrowColor,
                eui::Layout::At({0.5f, 0.5f}, {}, {arrow, arrow}), turn);
}

// Gives a button's place without its size; ButtonGroup adds the common size when it calls Corner.
struct Placement {
    Vec2 anchor;
    Vec2 offset;  // from that corner to the button's near edges
};

// Creates one full set of four buttons under its own child object. The Layout type parameter is
// the component that marks which arrangement the child holds; it is not the eui::Layout rectangle
// type. The placements are passed in the order up, down, left, right, and swapping two of them
// compiles without complaint.
template <class Layout>
void ButtonGroup(Object& panel, ButtonsManager* manager, const char* name, Placement up,
                 Placement down, Placement left, Placement right) {
    Object* group = eui::CreateUiObject(&panel, name);
    group->AddComponent<Layout>();
    const Vec2 size{kMoveButton, kMoveButton};
    MoveButton(group, manager, "Up", kUp, Corner(up.anchor, up.offset, size),
               &ButtonsManager::MoveUp, &ButtonsManager::CancelMoveUp);
    MoveButton(group, manager, "Down", kDown, Corner(down.anchor, down.offset, size),
               &ButtonsManager::MoveDown, &ButtonsManager::CanceMoveDown);
    MoveButton(group, manager, "Left", kLeft, Corner(left.anchor, left.offset, size),
               &ButtonsManager::MoveLeft, &ButtonsManager::CancelMoveLeft);
    MoveButton(group, manager, "Right", kRight, Corner(right.anchor, right.offset, size),
               &ButtonsManager::MoveRight, &ButtonsManager::CancelMoveRight);
}

// Builds all three arrangements under one root and does not choose between them. The manager is
// created first because each group's listeners capture it.
void BuildButtonsPanel(Object& o) {
    UiRoot(o, eui::Layout::Stretch());
    auto* manager = o.AddComponent<ButtonsManager>();
    // Distance from one button's near edge to the next one's: 204. In the console arrangement Left
    // begins 36 from the screen edge and Right begins at 240.
    constexpr float step = kMoveButton + kMoveGap;
    const Vec2 bottomLeft{0, 0}, bottomRight{1, 0};
    // Console: left and right under the left thumb, up and down under the right thumb.
    ButtonGroup<ButtonsTypeConsole>(
        o, manager, "ButtonsTypeConsole", {bottomRight, {kMargin, kMargin + step}},
        {bottomRight, {kMargin, kMargin}}, {bottomLeft, {kMargin, kMargin}},
        {bottomLeft, {kMargin + step, kMargin}});
    // A cross in one corner: the middle cell stays empty.
    for (int side = 0; side < 2; ++side) {
        const Vec2 corner = side == 0 ? bottomLeft : bottomRight;
        const float nearX = kMargin, midX = kMargin + step, farX = kMargin + 2 * step;
        // Offsets grow away from the corner, so in the right corner a larger offset lies further
        // left. The horizontal pair is therefore swapped: on the left side Left is at 36 and Right
        // at 444, while on the right side Left is at 444 and Right at 36. Up and Down share the
        // middle column at 240 on both sides.
        const float leftX = side == 0 ? nearX : farX, rightX = side == 0 ? farX : nearX;
        const Placement up{corner, {midX, kMargin + 2 * step}};
        const Placement down{corner, {midX, kMargin}};
        const Placement left{corner, {leftX, kMargin + step}};
        const Placement right{corner, {rightX, kMargin + step}};
        // The arrangement type is a template argument and must be known at compile time, hence two
        // calls that differ only in type and name.
        if (side == 0)
            ButtonGroup<ButtonsTypeLeft>(o, manager, "ButtonsTypeLeft", up, down, left, right);
        else
            ButtonGroup<ButtonsTypeRight>(o, manager, "ButtonsTypeRight", up, down, left, right);
    }
}

// The pause button and the whole-board button beside it in the top right corner.
constexpr float kCornerButton = 130;
constexpr float kCornerGap = 20;

void CornerButton(Object& o, int fromCorner, const char* icon) {
    const float offset = kMargin + float(fromCorner) * (kCornerButton + kCornerGap);
    UiRoot(o, Corner({1, 1}, {offset, kMargin}, {kCornerButton, kCornerButton}));
    o.AddComponent<eui::UiImage>()->sprite = "HudPad";
    o.AddComponent<eui::Button>();
    ui::Picture(&o, "Icon", icon, kArrowColor,
                eui::Layout::At({0.5f, 0.5f}, {}, {kCornerButton * 0.6f, kCornerButton * 0.6f}));
}

void BuildPauseButton(Object& o) {
    CornerButton(o, 0, "UI/Pause");
    o.AddComponent<PauseButtonManager>();
}

// Held, it shows the whole board.
void BuildWholeBoardButton(Object& o) {
    CornerButton(o, 1, "UI/WholeBoard");
    o.AddComponent<WholeBoardButton>();
}

// A dark plate behind a counter, so it reads over any part of the board. It lets the pointer
// through to the board.
void Plate(Object& o) {
    auto* plate = o.AddComponent<eui::UiImage>();
    plate->color = colors::kHudPlate;
    plate->raycastTarget = false;
}

// The label starts empty and is returned so that the caller can still adjust it, as the diamond
// counter does with its alignment.
eui::UiText* CounterText(Object* parent, const eui::Layout& layout, float fontSize) {
    eui::UiText* text = ui::Label(parent, "Text", "", fontSize, layout);
    text->gameObject().AddComponent<eui::Shadow>();
    return text;
}

// Also used by BuildExtraLiveHolder, which sits below this plate and matches its width, so
// changing the size moves the hearts too.
constexpr Vec2 kCounterPlate{290, 116};

void BuildHowMuchToCollectText(Object& o) {
    UiRoot(o, Corner({0, 1}, {kMargin, kMargin}, kCounterPlate));
    Plate(o);
    ui::Picture(&o, "DiamondIcon", "Diamond", {1, 1, 1, 1},
                eui::Layout::At({0, 0.5f}, {66, 0}, {96, 96}));
    // The anchors stretch over the plate, so the size is relative to it: 290 - 140 leaves 150 for
    // the digits. The shift of 60 keeps them clear of the icon, whose right edge is at 66 + 48 =
    // 114.
    eui::UiText* text = CounterText(
        &o, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {60, 0}, .size = {-140, 0}}, 80);
    text->horizontal = eui::HorizontalAlign::Left;
    o.AddComponent<HowMuchToCollectText>();
}

void BuildTimeText(Object& o) {
    // Half the height, 50, is added to the margin so that the plate's top edge, not its centre,
    // lies 36 below the top of the screen.
    UiRoot(o, eui::Layout::At({0.5f, 1}, {0, -kMargin - 50}, {330, 100}));
    Plate(o);
    CounterText(&o, eui::Layout::Stretch(), 64);
    o.AddComponent<TimeText>();
}

void BuildExtraLiveHolder(Object& o) {
    constexpr float kHeart = 70, kGap = 16;
    // Starts 16 below the diamond counter: 36 + 116 + 16 = 168 from the top edge.
    UiRoot(o, Corner({0, 1}, {kMargin, kMargin + kCounterPlate.y + 16},
                     {kCounterPlate.x, kHeart + 24}));
    auto* manager = o.AddComponent<ExtraLivesHolderManager>();
    // Maps the loop index to the manager's fields, so the leftmost heart becomes oneLive and the
    // rightmost threeLives. The order here must match the left-to-right placement. The centres
    // fall at 65, 151 and 237, and the last heart ends at 272 within the 290 wide holder.
    engine::Ref<Object>* hearts[] = {&manager->oneLive, &manager->twoLives, &manager->threeLives};
    for (int i = 0; i < 3; ++i) {
        Object* heart =
            ui::Picture(&o, "Heart" + std::to_string(i + 1), "UI/Heart", colors::kHeart,
                        eui::Layout::At({0, 0.5f}, {30 + kHeart / 2 + i * (kHeart + kGap), 0},
                                        {kHeart, kHeart}));
        heart->AddComponent<eui::Shadow>();
        *hearts[i] = heart;
    }
}

// The level's lesson, across the top of the board under the counters, on its own plate.
void BuildLessonText(Object& o) {
    UiRoot(o, {.anchorMin = {0.5f, 1},
               .anchorMax = {0.5f, 1},
               .pivot = {0.5f, 1},
               .position = {0, -(kMargin + kCounterPlate.y + 30)},
               .size = {1300, 130}});
    auto* plate = o.AddComponent<eui::UiImage>();
    plate->color = colors::kPanel;
    plate->raycastTarget = false;
    eui::UiText* text = ui::Label(&o, "Text", "", 44, eui::Layout::Stretch(16));
    text->vertical = eui::VerticalAlign::Middle;
    text->gameObject().AddComponent<eui::Shadow>();
    o.AddComponent<LessonText>();
}

void BuildPopupTextParent(Object& o) {
    // Above the player, who stands in the middle of the screen.
    UiRoot(o, eui::Layout::At({0.5f, 0.5f}, {0, 150}, {1400, 100}));
    auto* floating = o.AddComponent<FloatingText>();
    floating->duration = 1.2f;
    floating->rise = 120;
    eui::UiText* text = ui::Label(&o, "Text", "", 64, eui::Layout::Stretch());
    // The caller's colour (green) keeps a dark edge, so it reads on soil and rock alike.
    auto* outline = text->gameObject().AddComponent<eui::Outline>();
    outline->effectColor = engine::Color::FromBytes(12, 28, 8);
    outline->effectDistance = 4;
}

}  // namespace

void RegisterHudPrefabs() {
    using engine::Resources;
    Resources::Register("Prefabs/ButtonsPanel", BuildButtonsPanel);
    Resources::Register("Prefabs/PauseButton", BuildPauseButton);
    Resources::Register("Prefabs/WholeBoardButton", BuildWholeBoardButton);
    Resources::Register("Prefabs/LessonText", BuildLessonText);
    Resources::Register("Prefabs/HowMuchToCollectText", BuildHowMuchToCollectText);
    Resources::Register("Prefabs/TimeText", BuildTimeText);
    Resources::Register("Prefabs/ExtraLiveHolder", BuildExtraLiveHolder);
    Resources::Register("Prefabs/PopupTextParent", BuildPopupTextParent);
}

}  // namespace content

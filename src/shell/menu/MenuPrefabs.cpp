#include "shell/menu/MenuPrefabs.h"

#include "content/ui/UiParts.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilders.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "shell/ClassicLevelButton.h"

namespace shell {
namespace {
namespace ui = engine::ui;
using engine::Color;

constexpr int kStarsPerButton = 10;
const Color kTile = Color::FromBytes(92, 64, 44);
const Color kNumber = Color::FromBytes(250, 240, 220);
const Color kStarLit = Color::FromBytes(255, 214, 64);
const Color kStarDark = Color::FromBytes(60, 44, 32);
const Color kNewMark = Color::FromBytes(80, 190, 90);
// The ribbon fills most of the band above the number, leaving the tile's right corner free.
constexpr float kRibbonWidth = 112;

// A square tile with its number, a row of ten small stars (lit ones over dark ones), a lock in
// their place while locked and a "new" ribbon on the newer levels.
void BuildClassicLevelButton(engine::Object& o) {
    o.layer = engine::Layers::UI;
    ui::Layout::At({0.5f, 1}, {}, {180, 180}).ApplyTo(*o.AddComponent<ui::RectTransform>());
    o.AddComponent<ui::UiImage>()->color = kTile;
    o.AddComponent<ui::Button>();
    // The number sits between the stars and the ribbon's band at the top.
    ui::UiText* number = ui::CreateText(
        &o, "Text", "", 72, {.anchorMin = {0, 0.28f}, .anchorMax = {1, 0.76f}, .size = {}});
    number->horizontal = ui::HorizontalAlign::Center;
    number->vertical = ui::VerticalAlign::Middle;
    number->color = kNumber;

    engine::Object* row = ui::CreateUiObject(
        &o, "Stars", {.anchorMin = {0, 0}, .anchorMax = {1, 0.28f}, .size = {-16, 0}});
    std::vector<engine::Object*> lit;
    constexpr float kStarSize = 15, kStarStep = 16;
    for (int i = 0; i < kStarsPerButton; ++i) {
        const ui::Layout at =
            ui::Layout::At({0.5f, 0.5f}, {(i - (kStarsPerButton - 1) / 2.0f) * kStarStep, 0},
                           {kStarSize, kStarSize});
        auto* dark = ui::CreateUiObject(row, "StarBack" + std::to_string(i), at)
                         ->AddComponent<ui::UiImage>();
        dark->sprite = "UI/Star";
        dark->color = kStarDark;
        auto* star =
            ui::CreateUiObject(row, "Star" + std::to_string(i), at)->AddComponent<ui::UiImage>();
        star->sprite = "UI/Star";
        star->color = kStarLit;
        lit.push_back(star->object());
    }

    // The lock takes the place of the stars, which a locked level cannot have yet, so it never
    // covers a number of two digits.
    engine::Object* lock = ui::CreatePanel(
        &o, "Lock", {.anchorMin = {0, 0}, .anchorMax = {1, 0.28f}, .size = {}}, kTile);
    lock->GetComponent<ui::UiImage>()->raycastTarget = false;
    content::ui::Picture(lock, "LockIcon", "UI/Lock", Color::FromBytes(230, 226, 220),
                         ui::Layout::At({0.5f, 0.5f}, {0, 4}, {44, 44}));

    engine::Object* ribbon = ui::CreatePanel(&o, "New",
                                             {.anchorMin = {0, 1},
                                              .anchorMax = {0, 1},
                                              .pivot = {0, 1},
                                              .position = {6, -6},
                                              .size = {kRibbonWidth, 38}},
                                             kNewMark);
    // The word stays on one line and shrinks to the ribbon ("Новинка" is wider than "New").
    ui::UiText* ribbonText =
        content::ui::TranslatedLabel(ribbon, "NewText", "new", 26, ui::Layout::Stretch(4));
    ribbonText->wordWrap = false;
    ribbonText->shrinkToFit = true;

    auto* button = o.AddComponent<ClassicLevelButton>();
    button->stars = lit;
    button->lockImage = lock;
    button->textNew = ribbon;
}

}  // namespace

void RegisterMenuPrefabs() {
    engine::Resources::Register("Prefabs/ClassicLevelButton", BuildClassicLevelButton);
}

}  // namespace shell

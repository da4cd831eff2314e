/*
 * Builds the waiting panel: a root stretched over its parent, holding a framed box with a message,
 * a spinner and a back button. The builder only creates the parts and hands them to
 * LoadingPanelManager, which the button and the back key both call through Back().
 */
#include "content/prefabs/LoadingPanelPrefab.h"

#include "content/ui/UiParts.h"
#include "gameplay/LoadingPanelManager.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace content {
namespace {

namespace eui = engine::ui;
using ui::Row;

constexpr engine::Vec2 kBox{1200, 440};
constexpr float kSpinnerSize = 120;
constexpr engine::Vec2 kBackButton{480, 110};

void BuildLoadingPanel(engine::Object& o) {
    o.layer = engine::Layers::UI;
    eui::Layout::Stretch().ApplyTo(*o.AddComponent<eui::RectTransform>());
    engine::Object* box = ui::PanelFrame(o, kBox);
    auto* manager = o.AddComponent<LoadingPanelManager>();
    // The first text of the panel: what its scene waits for, or what went wrong.
    manager->text = ui::Label(box, "Text", "", 56, Row(40, {1100, 150}));
    // The spinner reaches 340 units down while the button starts at 290, so the two overlap if
    // both are visible.
    manager->spinner = ui::Picture(box, "Spinner", "Diamond", engine::Color{1, 1, 1, 1},
                                   Row(220, {kSpinnerSize, kSpinnerSize}));
    eui::Button* back = ui::PanelButton(
        box, "BackButton", "exit", "UI/Arrow", [manager] { manager->Back(); },
        eui::Layout::At({0.5f, 0}, {0, 40 + kBackButton.y / 2}, kBackButton), true);
    // The arrow points back.
    for (engine::Object* part : back->gameObject().children())
        if (part->name == "Icon") part->GetComponent<eui::UiImage>()->rotation = 180;
    manager->backButton = back;
    // Takes the text found beneath the button, so the manager can reach the caption that
    // PanelButton created without its being returned.
    manager->backLabel = back->gameObject().GetComponentInChildren<eui::UiText>();
    auto* keys = o.AddComponent<eui::FocusScope>();
    keys->defaultButton = back;
    keys->onBack.AddListener([manager] { manager->Back(); });
}

}  // namespace

void RegisterLoadingPanelPrefab() {
    engine::Resources::Register("Prefabs/LoadingPanel", BuildLoadingPanel);
}

}  // namespace content

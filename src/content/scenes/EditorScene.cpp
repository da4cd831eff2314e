/*
 * Assembles the level editor when its scene loads: camera and grid, canvas, managers, then the
 * controls. The order matters in two places. The LevelGeneratorManager must exist before the UI,
 * because button callbacks capture its pointer and the UI stores two panels in it. Within the
 * canvas, the drawing surface comes first, so that everything added later lies above it and gets
 * the pointer before it. Many buttons are made without a click callback and get a component of
 * their own instead.
 */
#include "content/scenes/EditorScene.h"

#include <string>

#include "content/scenes/SceneFrame.h"
#include "content/ui/UiParts.h"
#include "editor/CameraInEditorMode.h"
#include "editor/EditorGoalBadge.h"
#include "editor/EditorMarkers.h"
#include "editor/EditorShortcuts.h"
#include "editor/EditorToolHint.h"
#include "editor/HideOnTouch.h"
#include "editor/LevelGeneratorManager.h"
#include "editor/SelectElement.h"
#include "editor/StopTestButton.h"
#include "editor/TestButton.h"
#include "editor/TouchPanelGameGenerator.h"
#include "editor/ZoomButtons.h"
#include "editor/ZoomInOut.h"
#include "gameplay/KeyboardSteering.h"
#include "gameplay/SceneNames.h"
#include "level/ElementKinds.h"
#include "platform/core/Backdrop.h"
#include "platform/core/Camera.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiBuilders.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "settings/Translate.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;
namespace eui = engine::ui;
namespace colors = ui::colors;

// The closest zoom: the view of a play, about 13 rows of the board.
constexpr float kEditorViewHalfHeight = 6.5f;

// The palette along the bottom: the camera tool, the twelve elements, the eraser.
constexpr float kTool = 110;
constexpr float kToolGap = 10;
constexpr float kMargin = 20;
// The controls down the right edge.
constexpr Vec2 kControl{170, 100};
constexpr float kControlGap = 10;

struct Tool {
    int id;
    std::string icon;
    // The key that picks it, shown in its corner.
    const char* key;
};

std::vector<Tool> Tools() {
    std::vector<Tool> tools{{TouchPanelGameGenerator::kCameraTool, "UI/Move", "`"}};
    // Captions indexed by record id: id 1 shows "1", id 10 shows "0" and id 12 shows "=". Record
    // ids must stay within 1 to 12, or keys[id - 1] reads outside the array, and each id in the
    // range needs an element kind, because the result of ByRecordId is dereferenced unchecked.
    const char* keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "="};
    for (int id = level::kFirstRecordId; id <= level::kLastRecordId; ++id)
        tools.push_back({id, std::string(level::ByRecordId(id)->sprite), keys[id - 1]});
    tools.push_back({TouchPanelGameGenerator::kEraserTool, "UI/Eraser", "Del"});
    return tools;
}

void CreateCamera(engine::World& world) {
    Object* camera = world.CreateObject("Main Camera", {0, 0, -10});
    camera->tag = "MainCamera";
    auto* view = camera->AddComponent<engine::Camera>();
    view->orthographicSize = kEditorViewHalfHeight;
    view->background = engine::Color::FromBytes(26, 23, 28);
    // The look-around of a play-test first, so the editor camera's follow sees it held.
    camera->AddComponent<ZoomInOut>();
    camera->AddComponent<CameraInEditorMode>();
    // The board is drawn on a grid of cells that goes on in every direction.
    auto* grid = camera->AddComponent<engine::Backdrop>();
    grid->tiles.emplace_back("Editor/Grid");
    grid->farColor = view->background;
}

void CreateDrawingSurface(Object* canvas) {
    Object* surface = eui::CreateUiObject(canvas, "DrawingSurface");
    // Invisible, but it takes the pointer wherever no button or panel lies above it.
    surface->AddComponent<eui::UiImage>()->color = {0, 0, 0, 0};
    surface->AddComponent<TouchPanelGameGenerator>();
}

void CreatePaletteButton(Object* bar, const Tool& tool, int index) {
    // Tool centres are 120 apart: index 0 sits at 10 + 55 = 65, index 1 at 185. With fourteen
    // tools the last is at 1625 and ends at 1680, one gap short of the bar's width of 1690.
    const eui::Layout at = eui::Layout::At(
        {0, 0.5f}, {kToolGap + kTool / 2 + float(index) * (kTool + kToolGap), 0}, {kTool, kTool});
    eui::Button* button = eui::CreateButton(bar, "Tool" + std::to_string(tool.id), "", nullptr, at);
    Object& o = button->gameObject();
    o.GetComponent<eui::UiImage>()->sprite = "HudPad";
    o.GetComponent<eui::UiImage>()->color = {1, 1, 1, 1};
    // Created before the icon and the key plate so that it lies under them. It takes no pointer,
    // so a press on it still reaches the button.
    Object* selected = eui::CreatePanel(&o, "Selected", eui::Layout::Stretch(5),
                                        engine::Color::FromBytes(255, 206, 64, 170));
    selected->GetComponent<eui::UiImage>()->raycastTarget = false;
    // rfind with position 0 matches only at the very start, so this is a prefix test. Icons under
    // "UI/" are tinted with the text colour; white leaves other sprites in their own colours.
    const bool isIcon = tool.icon.rfind("UI/", 0) == 0;
    Object* icon =
        ui::Picture(&o, "Icon", tool.icon, isIcon ? colors::kText : engine::Color{1, 1, 1, 1},
                    eui::Layout::At({0.5f, 0.5f}, {}, {80, 80}));
    icon->AddComponent<eui::Shadow>()->effectDistance = {4, -4};
    // The key that picks the tool, on a plate in the lower right corner.
    Object* plate = eui::CreatePanel(&o, "Key", eui::Layout::At({1, 0}, {-24, 17}, {40, 26}),
                                     engine::Color::FromBytes(20, 16, 14, 200));
    plate->GetComponent<eui::UiImage>()->raycastTarget = false;
    plate->AddComponent<HideOnTouch>();
    eui::UiText* key = ui::Label(plate, "Text", tool.key, 22, eui::Layout::Stretch());
    key->color = colors::kText;
    key->wordWrap = false;
    key->shrinkToFit = true;
    // The button has no click callback, so this component needs the tool's id to know which one it
    // stands for, along with the icon and frame that belong to it.
    auto* select = o.AddComponent<SelectElement>();
    select->buttonId = tool.id;
    select->image = icon->GetComponent<eui::UiImage>();
    select->selectedFrame = selected;
}

eui::Button* ControlButton(Object* parent, const std::string& name, const std::string& key,
                           const std::string& icon, int slot, std::function<void()> onClick) {
    // Slots count down from the top right corner, 110 apart: slot 0 has its centre 70 below the
    // top edge, slot 1 at 180, slot 2 at 290. Nothing checks for two buttons in one slot.
    const eui::Layout at =
        eui::Layout::At({1, 1},
                        {-kMargin - kControl.x / 2,
                         -kMargin - kControl.y / 2 - float(slot) * (kControl.y + kControlGap)},
                        kControl);
    eui::Button* button = ui::PanelButton(parent, name, "", icon, std::move(onClick), at, false);
    if (!key.empty()) {
        // The icon over its name.
        Object& o = button->gameObject();
        // The icon is found by the name "Icon" among the button's children. If none has that name,
        // the caption is still added but no icon is moved.
        for (Object* part : o.children())
            if (part->name == "Icon")
                if (auto* rt = part->GetComponent<eui::RectTransform>()) {
                    // Measured from the middle of the 100-high button, the icon covers heights 40
                    // to 92, which clears the caption at 1 to 35.
                    rt->anchoredPosition = {0, 16};
                    rt->sizeDelta = {52, 52};
                }
        eui::UiText* caption = ui::TranslatedLabel(&o, "Caption", key, 28,
                                                   eui::Layout::At({0.5f, 0}, {0, 18}, {160, 34}));
        caption->color = colors::kButtonText;
        caption->shrinkToFit = true;
        caption->wordWrap = false;
    }
    return button;
}

void BuildEditorUi(Object* canvas, LevelGeneratorManager* editor) {
    CreateDrawingSurface(canvas);
    eui::CreateUiObject(canvas, "GoalBadge")->AddComponent<EditorGoalBadge>();

    // The palette, and the undo and redo that go with it, show only while editing.
    Object* palette = eui::CreateUiObject(canvas, "Palette");
    palette->AddComponent<LevelEditorElementsPanel>();
    const std::vector<Tool> tools = Tools();
    const float barWidth = float(tools.size()) * (kTool + kToolGap) + kToolGap;
    // The bar covers heights 20 to 150. The hint line, 60 high and centred at 186, therefore
    // starts at 156, just above it.
    Object* bar = eui::CreatePanel(
        palette, "Bar",
        eui::Layout::At({0, 0}, {kMargin + barWidth / 2, kMargin + kTool / 2 + kToolGap},
                        {barWidth, kTool + 2 * kToolGap}),
        colors::kHudPlate);
    for (size_t i = 0; i < tools.size(); ++i) CreatePaletteButton(bar, tools[i], int(i));
    // One line above the palette, as wide as it.
    eui::UiText* hint = ui::Label(
        palette, "ToolHint", "", 36,
        eui::Layout::At({0, 0}, {kMargin + barWidth / 2, kMargin + kTool + 2 * kToolGap + 36},
                        {barWidth, 60}));
    hint->horizontal = eui::HorizontalAlign::Left;
    hint->wordWrap = false;
    hint->shrinkToFit = true;
    hint->gameObject().AddComponent<eui::Shadow>();
    hint->gameObject().AddComponent<EditorToolHint>();
    // The callback keeps a plain pointer, so the editor object must live as long as these buttons
    // can be pressed. Slots 3 and 6 stay empty, which sets the pairs in 4 and 5 and in 7 and 8
    // apart.
    ControlButton(palette, "UndoButton", "", "UI/Undo", 4, [editor] { editor->Undo(); });
    ControlButton(palette, "RedoButton", "", "UI/Redo", 5, [editor] { editor->Redo(); });

    // Test and stop share a place at the top right; the HUD of a play-test goes below them.
    Object* holder = eui::CreateUiObject(canvas, "TestButtonHolder");
    ControlButton(holder, "TestButton", "test_level", "UI/Play", 0, nullptr)
        ->gameObject()
        .AddComponent<TestButton>();
    eui::Button* stop = ControlButton(holder, "StopTestButton", "stop_test", "UI/Stop", 0, nullptr);
    stop->gameObject().AddComponent<StopTestButton>();
    // Held during a play-test, the view zooms out around the player.
    eui::Button* look =
        ControlButton(&stop->gameObject(), "LookAroundButton", "", "UI/WholeBoard", 1, nullptr);
    // ControlButton placed this for a full-size parent's corner, but its parent is the stop
    // button, so it is anchored again to that button's centre and moved 110 down. On screen that
    // is slot 1, which the save button also uses, so the two should not show together. The comma
    // makes both assignments depend on the null check.
    if (auto* rt = look->gameObject().GetComponent<eui::RectTransform>())
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f},
        rt->anchoredPosition = {0, -(kControl.y + kControlGap)};
    // The zoom component is looked up at each press and release, so no pointer to it is kept, and
    // a scene without one is tolerated.
    look->onPointerDown.AddListener([] {
        if (auto* zoom = engine::FindObjectOfType<ZoomInOut>()) zoom->isZooming = true;
    });
    look->onPointerUp.AddListener([] {
        if (auto* zoom = engine::FindObjectOfType<ZoomInOut>()) zoom->isZooming = false;
    });

    ControlButton(canvas, "SaveButton", "save", "UI/Save", 1, [editor] { editor->SaveScene(); })
        ->gameObject()
        .AddComponent<SaveButton>();
    ControlButton(canvas, "ExitButton", "exit", "UI/Exit", 2,
                  [editor] { editor->ExitFromLevelGenetator(); })
        ->gameObject()
        .AddComponent<ExitEditorButton>();
    ControlButton(canvas, "ZoomInButton", "", "UI/ZoomIn", 7, nullptr)
        ->gameObject()
        .AddComponent<ZoomInButton>();
    ControlButton(canvas, "ZoomOutButton", "", "UI/ZoomOut", 8, nullptr)
        ->gameObject()
        .AddComponent<ZoomOutButton>();

    // Both panels are added last so that they lie above the controls, and start hidden. The editor
    // keeps the references; a null one is skipped here, so code that shows a panel must allow for
    // it.
    editor->loadingPanel =
        engine::Instantiate(engine::Resources::Load("Prefabs/LoadingPanel"), {}, canvas);
    if (editor->loadingPanel) editor->loadingPanel->SetActive(false);
    editor->tutorialPanel =
        engine::Instantiate(engine::Resources::Load("Prefabs/EditorTutorialPanel"), {}, canvas);
    if (editor->tutorialPanel) editor->tutorialPanel->SetActive(false);
}

void BuildEditor() {
    auto& world = engine::World::Current();
    CreateCamera(world);
    Object* canvas = eui::CreateCanvas(world);
    world.CreateObject("KeyboardSteering")->AddComponent<KeyboardSteering>();
    CreateGameplayManager();
    auto* editor =
        world.CreateObject("LevelGeneratorManager")->AddComponent<LevelGeneratorManager>();
    BuildEditorUi(canvas, editor);
    world.CreateObject("EditorShortcuts")->AddComponent<EditorShortcuts>();
}

}  // namespace

void RegisterEditorScene() {
    // Registering builds nothing; the objects are made when the scene is loaded, in the world
    // current at that time.
    engine::World::RegisterScene(scenes::kGenerator, [](const std::string&) { BuildEditor(); });
}

}  // namespace content

/*
 * Runs the level editor: it holds the edited board, its objects in the world, the undo history and
 * the state of the editor's controls. The board's elements in level_ and the entries in
 * inGameElements are parallel lists, matched by index, and each edit has to change both. Drawing
 * goes through DrawCell between BeginStroke and EndStroke, while Undo, Redo and CancelStroke swap
 * whole boards through ShowLevel. Changes to the board or its objects end in Changed, whose
 * version number tells other components to read the board again.
 */
#include "editor/LevelGeneratorManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "board/BoardExtent.h"
#include "board/Fence.h"
#include "board/LevelObjects.h"
#include "editor/EditorMarkers.h"
#include "editor/StopTestButton.h"
#include "editor/TestButton.h"
#include "editor/TouchPanelGameGenerator.h"
#include "editor/ZoomButtons.h"
#include "editor/ZoomInOut.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/SceneNames.h"
#include "platform/core/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "settings/PlayerPrefsManager.h"

namespace {

// The my levels panel's template; its copy is found again by the template's name.
constexpr const char* kMenuPanelPath = "Prefabs/MenuPanelChooseLevelToEdit";
constexpr const char* kMenuPanelName = "MenuPanelChooseLevelToEdit";

// The tags of every element the editor can place, and of what a play-test makes of them (an
// explosion lives on for a moment after the test that made it and would blast the rebuilt board).
const engine::Name& ClearedTag(std::size_t i) {
    static const engine::Name kTags[] = {
        engine::Name("Player"), engine::Name("Stone"),       engine::Name("Grass"),
        engine::Name("Wall"),   engine::Name("Gem"),         engine::Name("Brick"),
        engine::Name("Enemy"),  engine::Name("MagicMirror"), engine::Name("MagicWall"),
        engine::Name("Gate"),   engine::Name("Explosion"),
    };
    return kTags[i];
}
// Must equal the number of entries in kTags: a tag added there without raising this would not be
// cleared.
constexpr std::size_t kClearedTags = 11;

// With the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
level::Cell CellOf(engine::Vec2 position) {
    // Halves go to the even neighbour, as every snap to the grid does.
    return {int(std::nearbyint(position.x)), int(std::nearbyint(position.y))};
}

// Does nothing for a null button or one without an image, so callers need not check for either.
void Paint(engine::Object* button, engine::Color colour) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::ui::UiImage>()) image->color = colour;
}

}  // namespace

void LevelGeneratorManager::Awake() {
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    emelentsPanel = engine::FindObjectOfType<LevelEditorElementsPanel>();
    touchPanel = engine::FindObjectOfType<TouchPanelGameGenerator>();
    testButton = engine::FindObjectOfType<TestButton>();
    stopTestButton = engine::FindObjectOfType<StopTestButton>();
    zoomInButton = engine::FindObjectOfType<ZoomInButton>();
    zoomOutButton = engine::FindObjectOfType<ZoomOutButton>();
    saveButton = engine::FindObjectOfType<SaveButton>();
    exitEditorButton = engine::FindObjectOfType<ExitEditorButton>();
    zoomInOut = engine::FindObjectOfType<ZoomInOut>();
    menuPanelChooseLevelToEdit = engine::Resources::Load(kMenuPanelPath);
    canvas = engine::World::Current().Find("Canvas");
    // The prefabs are stored by record id. The lookup is used unchecked, so every id in this range
    // must belong to an element.
    for (int id = level::kFirstRecordId; id <= level::kLastRecordId; ++id)
        elementPrefabs[id] =
            engine::Resources::Load(std::string(level::ByRecordId(id)->templatePath));
    holder = engine::World::Current().CreateObject("Holder");
    level_.mode = level::PlayMode::Editor;
}

void LevelGeneratorManager::Start() {
    // Until the tutorial is done, neither the level panel nor editor mode is started from here.
    if (PlayerPrefsManager::GetTutorialDone() != 1) {
        if (tutorialPanel) tutorialPanel->SetActive(true);
        return;
    }
    LoadMenuPanel();
    if (tutorialPanel) tutorialPanel->SetActive(false);
    if (gameplayManager) gameplayManager->isEditorMode = true;
    HideLoadingPanel();
    isProjectSaved = true;
}

bool LevelGeneratorManager::IsEditing() const {
    return gameplayManager && gameplayManager->isEditorMode;
}

void LevelGeneratorManager::Update() {
    PaintControls();
}

// Runs every frame and derives the visibility of all controls from two facts, whether the game is
// in editor mode and whether a board is open. A control shown or hidden elsewhere is therefore set
// back on the next frame.
void LevelGeneratorManager::PaintControls() {
    const auto show = [](const auto& ref, bool shown) {
        if (ref) ref->gameObject().SetActive(shown);
    };
    const bool editing = IsEditing();
    // Deselects the tool for the whole play-test, so editing starts again with tool 0.
    if (!editing && touchPanel) touchPanel->SetActiveElement(0);
    // Without an open board (the tutorial, the my levels panel) the panel is all there is.
    const bool board = hasOpenBoard_;
    show(emelentsPanel, editing && board);
    show(zoomInButton, editing && board);
    show(zoomOutButton, editing && board);
    // Follows the mode alone, so unlike the palette it is active even without an open board.
    show(touchPanel, editing);
    show(testButton, editing && board);
    show(saveButton, editing && board);
    show(exitEditorButton, editing && board);
    show(stopTestButton, !editing);
    // The look-around zoom belongs to the play-test; the editor camera checks whether it is
    // enabled before leaving the size to it.
    if (zoomInOut) zoomInOut->SetEnabled(!editing);

    // The editor is left only with the board saved.
    if (exitEditorButton) {
        engine::Object* exit = exitEditorButton->object();
        if (auto* button = exit->GetComponent<engine::ui::Button>())
            button->interactable = isProjectSaved;
        Paint(exit, isProjectSaved ? engine::Color::FromBytes(255, 255, 255, 255)
                                   : engine::Color::FromBytes(255, 255, 255, 50));
    }
    if (saveButton)
        Paint(saveButton->object(), isProjectSaved ? engine::Color::FromBytes(155, 195, 90, 255)
                                                   : engine::Color::FromBytes(255, 191, 191, 255));
}

// Creates the object and describes it, but adds it to no list. A caller that stores the entry in
// inGameElements must put it at the index its element has in level_.
LevelGeneratorManager::Element LevelGeneratorManager::MakeEntry(const level::Element& e) {
    Element entry;
    entry.ga = CreateElementObject(e, holder.get());
    entry.posX = float(e.cell.x);
    entry.posY = float(e.cell.y);
    entry.elementId = level::KindInfo(e.kind).recordId;
    entry.specialValue = e.specialValue;
    return entry;
}

// Destroys the object and drops its entry, but leaves level_ alone: the caller has to remove the
// matching element. Later entries move down by one, so indexes above i are stale afterwards.
void LevelGeneratorManager::RemoveEntry(std::size_t i) {
    if (engine::Object* o = inGameElements[i].ga.get()) engine::Destroy(o);
    inGameElements.erase(inGameElements.begin() + std::ptrdiff_t(i));
}

void LevelGeneratorManager::Changed() {
    ++version_;
}

// Has two uses. With addToStandardList the element goes into the board and its entry list,
// replacing what stood in the cell. Without it only an object is made, and level_ and the version
// stay as they are. Returns null for an unknown id, a missing template or a cell the board
// refuses.
engine::Object* LevelGeneratorManager::CreateObject(int objectId, engine::Vec2 position,
                                                    int specialValue, bool addToStandardList,
                                                    bool addToTempList) {
    const level::ElementKind* kind = level::ByRecordId(objectId);
    // The kind is checked first, so the prefab array is indexed only with an id that has an
    // element.
    if (!kind || !elementPrefabs[objectId]) return nullptr;
    const level::Cell cell = CellOf(position);
    // 0 (or less) leaves the fence template's own count.
    const int value = level::CarriesCount(kind->kind)
                          ? (specialValue > 0 ? specialValue : level::kFenceDefaultCount)
                          : 0;
    const level::Element element{kind->kind, cell, value};
    if (addToStandardList) {
        // The level holds one element a cell: whatever stood in it goes, object and entry.
        if (const level::Element* old = level_.At(cell))
            RemoveEntry(std::size_t(old - level_.Elements().data()));
        if (!level_.Set(cell, kind->kind, value)) return nullptr;
        inGameElements.push_back(MakeEntry(element));
        Changed();
        engine::Object* made = inGameElements.back().ga.get();
        if (addToTempList) tempList.push_back(inGameElements.back());
        return made;
    }
    // Used to rebuild objects for a board that level_ already describes.
    Element entry = MakeEntry(element);
    if (addToTempList) tempList.push_back(entry);
    return entry.ga.get();
}

// Applies one cell of a stroke. A tool id without an element counts as Kind::None. The entries to
// drop are worked out by index before level_.Draw, because the indexes and pointers describe the
// board as it was.
void LevelGeneratorManager::DrawCell(level::Cell cell, int toolId) {
    const level::ElementKind* kind = level::ByRecordId(toolId);
    const level::Kind drawn = kind ? kind->kind : level::Kind::None;
    // The entries Draw removes, found before it moves anything: the cell's and, for a player or
    // a gate drawn elsewhere, the one it moves.
    const level::Element* first = level_.Elements().data();
    // For a player drawn on a stone at index 2 while the old player is at index 5, this becomes
    // {2, 5}. The cell comparison in the loop keeps a player already in this cell from being
    // listed twice.
    std::vector<std::size_t> gone;
    if (const level::Element* old = level_.At(cell)) gone.push_back(std::size_t(old - first));
    if (level::IsSingleInstance(drawn))
        for (std::size_t i = 0; i < level_.ElementCount(); ++i)
            if (level_.Elements()[i].kind == drawn && level_.Elements()[i].cell != cell)
                gone.push_back(i);
    const std::vector<level::Element> removed = level_.Draw(cell, drawn);
    // Highest first, so the lower positions stay where they are.
    std::sort(gone.begin(), gone.end(), std::greater<>());
    // In that example entry 5 goes before entry 2; the other way round, the old player would have
    // moved to index 4 and the wrong entry would go.
    for (std::size_t i : gone) RemoveEntry(i);
    // After the removals, a board longer than the entry list means Draw added an element, which is
    // expected at the end. Erasing leaves both equally long and makes nothing.
    if (level_.ElementCount() > inGameElements.size())
        inGameElements.push_back(MakeEntry(level_.Elements().back()));
    isProjectSaved = false;
    Changed();
}

// Finds objects by tag across the whole world, so it also reaches ones that a play-test made and
// no list holds. The lists and level_ are left untouched.
void LevelGeneratorManager::DestroyEverything() {
    for (const auto& o : engine::World::Current().objects()) {
        if (o->IsDestroyed() || o->IsPendingDestroy()) continue;
        for (std::size_t t = 0; t < kClearedTags; ++t)
            if (o->tag == ClearedTag(t)) {
                engine::Destroy(o.get());
                break;
            }
    }
}

void LevelGeneratorManager::CleadAllItemsLists() {
    inGameElements.clear();
}

// Rebuilds the objects after a play-test from the entries, which still hold each element's id,
// cell and count. level_ was not changed, so the new entries must keep the old order to match it.
void LevelGeneratorManager::ClearAfrterTestAndRestoreFromList() {
    // Emptied first, as CreateObject may have left entries here that would otherwise join the
    // restored list.
    tempList = {};
    DestroyEverything();
    // Passing false for the standard list matters: true would alter inGameElements while this loop
    // walks it.
    for (const Element& e : inGameElements)
        CreateObject(e.elementId, {e.posX, e.posY}, e.specialValue, false, true);
    inGameElements.clear();
    inGameElements = tempList;
    tempList.clear();
    Changed();
}

// Replaces a fence by a new one carrying the count now set on its behaviour. Does nothing if the
// object has no entry. Within a stroke no step is recorded here, since EndStroke records the whole
// stroke.
void LevelGeneratorManager::ReinstallFenceAfterChanginOpenValue(engine::Object* fence) {
    if (!fence) return;
    const Fence* behaviour = fence->GetComponent<Fence>();
    const int count = behaviour ? behaviour->diamondsToOpen : 0;
    for (std::size_t i = 0; i < inGameElements.size(); ++i) {
        if (inGameElements[i].ga != fence) continue;
        // Copied out because RemoveEntry erases the entry it comes from.
        const engine::Vec2 at = inGameElements[i].ReturnPos();
        // A new count is a change of its own to undo.
        if (!inStroke_) history_.Record(level_);
        RemoveEntry(i);
        // Without this, CreateObject would still find the old fence in the cell and remove the
        // entry that has since moved to its index.
        level_.Erase(CellOf(at));
        CreateObject(8, at, count, true, false);
        return;
    }
}

// Copies the board and its saved state, for EndStroke to record or CancelStroke to bring back. A
// second call during a stroke is ignored, so the first copy stays the starting point.
void LevelGeneratorManager::BeginStroke() {
    if (inStroke_ || !hasOpenBoard_) return;
    strokeBefore_ = level_;
    strokeBeforeSaved_ = isProjectSaved;
    inStroke_ = true;
}

void LevelGeneratorManager::EndStroke() {
    if (!inStroke_) return;
    inStroke_ = false;
    // All cells of a stroke become one undo step, and a stroke that leaves the board equal to its
    // start adds none.
    if (level_ != strokeBefore_) history_.Record(std::move(strokeBefore_));
    strokeBefore_ = {};
}

// Returns to the board and the saved state from before the stroke without touching the history, so
// earlier redo steps survive.
void LevelGeneratorManager::CancelStroke() {
    if (!inStroke_) return;
    inStroke_ = false;
    if (level_ != strokeBefore_) ShowLevel(std::move(strokeBefore_));
    strokeBefore_ = {};
    isProjectSaved = strokeBeforeSaved_;
}

// Ends a stroke under way first, so that its changes are the step undone. ShowLevel hands back the
// board it replaced, which becomes the redo step.
void LevelGeneratorManager::Undo() {
    EndStroke();
    if (!hasOpenBoard_ || !IsEditing() || busy_ || !history_.CanUndo()) return;
    history_.KeepForRedo(ShowLevel(history_.TakeUndo()));
    isProjectSaved = false;
}

void LevelGeneratorManager::Redo() {
    // If a stroke under way changed the board, ending it records a step and clears the redo list,
    // so there is then nothing to redo.
    EndStroke();
    if (!hasOpenBoard_ || !IsEditing() || busy_ || !history_.CanRedo()) return;
    history_.KeepForUndo(ShowLevel(history_.TakeRedo()));
    isProjectSaved = false;
}

// Makes target the edited board and returns the one it replaced. Going from [A, B, C] to [A, C,
// D], A matches at the walk position, C is found by its cell, D gets a new object and B's is
// destroyed.
level::Level LevelGeneratorManager::ShowLevel(level::Level target) {
    // Elements the two boards share keep their objects. Those an undo or redo leaves alone keep
    // their order in both lists, so most are found by walking the two together; the rest by
    // their cell.
    const std::vector<level::Element>& now = level_.Elements();
    // One flag for each old element, so an object is never handed to two entries.
    std::vector<bool> kept(now.size(), false);
    std::vector<Element>& next = spareList_;
    next.clear();
    next.reserve(target.ElementCount());
    std::size_t walk = 0;
    for (const level::Element& e : target.Elements()) {
        std::size_t found = now.size();
        if (walk < now.size() && !kept[walk] && now[walk] == e) {
            found = walk;
        } else if (const level::Element* at = level_.At(e.cell); at && *at == e) {
            const std::size_t i = std::size_t(at - now.data());
            if (!kept[i]) found = i;
        }
        if (found < now.size()) {
            kept[found] = true;
            next.push_back(inGameElements[found]);
            walk = found + 1;
        } else {
            next.push_back(MakeEntry(e));
        }
    }
    // Has to run before the swaps below, while the indexes of now and inGameElements still match.
    for (std::size_t i = 0; i < now.size(); ++i)
        if (!kept[i])
            if (engine::Object* o = inGameElements[i].ga.get()) engine::Destroy(o);
    std::swap(inGameElements, next);
    next.clear();
    // Comes after the last use of now, which refers to the elements inside level_; target then
    // holds the old board.
    std::swap(level_, target);
    Changed();
    return target;
}

// Takes over a board and builds its objects. The old entries are only dropped here, not their
// objects; ClearBoard is what destroys those.
void LevelGeneratorManager::OpenBoard(level::Level board) {
    board.mode = level::PlayMode::Editor;
    inGameElements.clear();
    inGameElements.reserve(board.ElementCount());
    const std::vector<engine::Object*> objects = CreateLevelObjects(board, holder.get());
    // Pairs objects and elements by index, so CreateLevelObjects has to return them in the board's
    // order.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const level::Element& e = board.Elements()[i];
        inGameElements.push_back({objects[i], float(e.cell.x), float(e.cell.y),
                                  level::KindInfo(e.kind).recordId, e.specialValue});
    }
    level_ = std::move(board);
    // The steps belong to the previous board, and undoing into them would bring that one back.
    history_.Clear();
    hasOpenBoard_ = true;
    Changed();
}

// Ends the stroke first, as BeginStroke would otherwise ignore the next board's first stroke. Any
// step this records goes with the history just below.
void LevelGeneratorManager::CloseBoard() {
    EndStroke();
    level::Level empty;
    empty.mode = level::PlayMode::Editor;
    level_ = std::move(empty);
    history_.Clear();
    hasOpenBoard_ = false;
    Changed();
}

void LevelGeneratorManager::LoadMenuPanel() {
    if (!menuPanelChooseLevelToEdit) return;
    engine::Object* panel = engine::Instantiate(menuPanelChooseLevelToEdit, {}, canvas.get());
    // CloseMenuPanel finds the copy by this name.
    if (panel) panel->name = kMenuPanelName;
}

void LevelGeneratorManager::CloseMenuPanel() {
    if (engine::Object* panel = engine::World::Current().Find(kMenuPanelName))
        engine::Destroy(panel);
}

// Clears the objects, their entries and then the board, leaving both lists empty and so still
// matched.
void LevelGeneratorManager::ClearBoard() {
    DestroyEverything();
    CleadAllItemsLists();
    CloseBoard();
}

// Does not check whether the board is saved; PaintControls guards that by making the exit button
// unresponsive.
void LevelGeneratorManager::ExitFromLevelGenetator() {
    ClearBoard();
    LoadMenuPanel();
}

// Changes scene directly, without clearing the board or opening the level panel.
void LevelGeneratorManager::ExitFromLevelGenetatorToPlayersChallnge() {
    engine::SceneManager::LoadScene(scenes::kPlayerChallenge);
}

void LevelGeneratorManager::BackToMain() {
    engine::SceneManager::LoadScene(scenes::kStart);
}

/*
 * Builds the editor's tutorial as seven pages in one box, all driven by a single
 * WelcomePanelManager on the panel's root object. BuildEditorTutorialPanel calls Page for each
 * one, which appends it to the manager's list and adds its title, buttons and keys; AddLines or
 * SmallBoard then fills the space between. Content is placed from the page's top left corner with
 * negative y going down, and has to end above the button row, whose top edge lies 814 units down
 * in the 960-high box.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "content/prefabs/EditorPrefabs.h"
#include "content/ui/UiParts.h"
#include "editor/tutorial/WelcomePanelManager.h"
#include "level/ElementKinds.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"
#include "settings/TranslateByInput.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;
using level::Kind;
namespace eui = engine::ui;
namespace colors = ui::colors;
using ui::Row;

constexpr Vec2 kBox{1640, 960};
constexpr float kPicture = 150;
constexpr float kButtonHeight = 110;
constexpr float kTextSize = 38;

std::string SpriteOf(Kind kind) {
    return std::string(level::KindInfo(kind).sprite);
}

// One line of a page: pictures at the left, the text of a key beside them.
struct Line {
    // The braced lists below fill these fields in declaration order. Swapping key and keysKey
    // would still compile, but would exchange the touch and desktop texts.
    std::vector<std::string> sprites;
    std::string key;
    // The text on a desktop, where it differs from the text for fingers (key).
    std::string keysKey;
    // Its height in reference units.
    float height = 200;
};

// Layout::At takes a centre, so the left edge and top are converted here. The text runs to 80
// units from the box's right edge: with left at 252 it is 1308 wide and centred at x = 906.
eui::UiText* LineText(Object* parent, const Line& line, float top, float height, float left) {
    const eui::Layout at = eui::Layout::At(
        {0, 1}, {left + (kBox.x - 80 - left) / 2, -top - height / 2}, {kBox.x - 80 - left, height});
    eui::UiText* text = nullptr;
    if (line.keysKey.empty()) {
        text = ui::TranslatedLabel(parent, "Text", line.key, kTextSize, at);
    } else {
        text = ui::Label(parent, "Text", "", kTextSize, at);
        // The label starts empty because its wording depends on the input in use; this component
        // gets both keys instead of one fixed translation.
        auto* byInput = text->gameObject().AddComponent<TranslateByInput>();
        byInput->touchKey = line.key;
        byInput->keysKey = line.keysKey;
    }
    text->horizontal = eui::HorizontalAlign::Left;
    text->lineSpacing = 1.08f;
    return text;
}

// The lines one below the other from `top`; every text of a page starts at the same place,
// after the widest row of pictures.
void AddLines(Object* page, const std::vector<Line>& lines, float top) {
    // The indent is worked out per call, not per page, so lines that should align have to be
    // passed together.
    size_t widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.sprites.size());
    // Each picture takes 150 plus a gap of 12, after a margin of 60 and before a gap of 30. Three
    // pictures put the text at 60 + 486 + 30 = 576; with no pictures it starts at 40.
    const float textLeft = widest == 0 ? 40 : 60 + float(widest) * (kPicture + 12) + 30;
    for (const Line& line : lines) {
        // Pictures are centred in the line's height, so a line that has them needs at least
        // kPicture (150) or they spill into its neighbours.
        for (size_t i = 0; i < line.sprites.size(); ++i)
            ui::Picture(page, "Picture", line.sprites[i], {1, 1, 1, 1},
                        eui::Layout::At({0, 1},
                                        {60 + kPicture / 2 + float(i) * (kPicture + 12),
                                         -top - line.height / 2},
                                        {kPicture, kPicture}));
        LineText(page, line, top, line.height, textLeft);
        top += line.height;
    }
}

// The closing page's picture: a small board of the kind the tutorial speaks of.
constexpr float kBoardCell = 56;

void SmallBoard(Object* page) {
    const char* rows[] = {"#######", "#P..o*#", "#.#..o#", "#*..#G#", "#######"};
    constexpr float kCell = kBoardCell;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 7; ++c) {
            // The board characters go through the level's own lookup, so the picture follows its
            // kinds. A character with no kind, or with Kind::None, draws nothing but keeps its
            // column.
            const level::ElementKind* kind = level::ByBoardChar(rows[r][c]);
            if (!kind || kind->kind == Kind::None) continue;
            ui::Picture(page, "Cell", SpriteOf(kind->kind), {1, 1, 1, 1},
                        eui::Layout::At({0, 1}, {60 + kCell / 2 + c * kCell, -150 - r * kCell},
                                        {kCell, kCell}));
        }
}

Object* Page(Object* box, WelcomePanelManager* manager, const std::string& titleKey, bool first,
             bool last) {
    // The number is taken before the page is appended, so the first is "Page1". The order of the
    // Page calls is the order of the manager's list.
    Object* page = eui::CreateUiObject(box, "Page" + std::to_string(manager->pages.size() + 1));
    manager->pages.emplace_back(page);
    eui::UiText* title = ui::TranslatedLabel(page, "Title", titleKey, 66, Row(30, {1500, 90}));
    title->color = colors::kGold;
    // Centres a button x units from the page's middle, its lower edge 36 above the bottom. At
    // -520, 0 and 520 with width 380, neighbours stay 140 apart.
    const auto bottom = [](float x, float width) {
        return eui::Layout::At({0.5f, 0}, {x, 36 + kButtonHeight / 2}, {width, kButtonHeight});
    };
    // Stays null on the last page, which is how the default button below falls back to closing.
    eui::Button* next = nullptr;
    if (!first)
        ui::PanelButton(
            page, "PrevButton", "prev_page", "UI/Undo", [manager] { manager->ShowPrevPage(); },
            bottom(-520, 380), false);
    eui::Button* close = ui::PanelButton(
        page, "CloseButton", "close", "UI/Check", [manager] { manager->CloseTutorial(); },
        bottom(0, 380), last);
    if (!last)
        next = ui::PanelButton(
            page, "NextButton", "next_page", "UI/Play", [manager] { manager->ShowNextPage(); },
            bottom(520, 380), true);
    // Enter goes on (or closes on the last page); Escape closes.
    auto* keys = page->AddComponent<eui::FocusScope>();
    keys->defaultButton = next ? next : close;
    keys->onBack.AddListener([manager] { manager->CloseTutorial(); });
    return page;
}

void BuildEditorTutorialPanel(Object& o) {
    Object* box = ui::PanelRoot(o, kBox);
    auto* manager = o.AddComponent<WelcomePanelManager>();

    Object* p1 = Page(box, manager, "welcome_editor", true, false);
    AddLines(p1, {{{}, "editor_p1_1", "", 140}, {{}, "editor_p1_2", "", 110}}, 150);
    // A separate call lets these texts start at 252, beside their pictures, while the two lines
    // above keep the full width from 40. Those end at 150 + 140 + 110 = 400, just above this
    // block.
    AddLines(p1,
             {{{SpriteOf(Kind::Player)}, "editor_p1_3", "", 180},
              {{SpriteOf(Kind::Gate)}, "editor_p1_4", "", 180}},
             420);

    Object* p2 = Page(box, manager, "editor_p2_1", false, false);
    AddLines(p2,
             {{{"UI/Move"}, "editor_p2_2", "", 160},
              {{"UI/Eraser"}, "editor_p2_3", "", 150},
              {{SpriteOf(Kind::Grass), SpriteOf(Kind::Stone), SpriteOf(Kind::Diamond)},
               "editor_p2_4",
               "editor_p2_keys",
               330}},
             130);

    // Builds a page comparing two kinds, one line each. twiceA shows the first picture twice,
    // which moves both texts right, from 252 to 414.
    const auto twoKinds = [&](const std::string& title, Kind a, const std::string& aKey, Kind b,
                              const std::string& bKey, bool twiceA) {
        Object* page = Page(box, manager, title, false, false);
        std::vector<std::string> first{SpriteOf(a)};
        if (twiceA) first.push_back(SpriteOf(a));
        AddLines(page, {{first, aKey, "", 300}, {{SpriteOf(b)}, bKey, "", 300}}, 160);
    };
    twoKinds("editor_p3_1", Kind::Brick, "editor_p3_2", Kind::Wall, "editor_p3_3", false);
    twoKinds("editor_p4_1", Kind::MagicWall, "editor_p4_2", Kind::Fence, "editor_p4_3", false);
    twoKinds("editor_p5_1", Kind::MagicMirror, "editor_p5_2", Kind::Gate, "editor_p5_3", true);
    twoKinds("editor_p6_1", Kind::Spider, "editor_p6_2", Kind::Motyl, "editor_p6_3", false);

    Object* p7 = Page(box, manager, "editor_p7_1", false, true);
    SmallBoard(p7);
    // Beside the small board, down to the buttons.
    constexpr float kLeft = 60 + 7 * kBoardCell + 40, kTop = 130, kHeight = 670;
    // The board is 7 * 56 = 392 wide, so the text starts at 60 + 392 + 40 = 492 and is 1098 wide.
    // It ends at 130 + 670 = 800, 14 above the buttons.
    eui::UiText* last = ui::TranslatedLabel(
        p7, "Text", "editor_p7_2", 33,
        eui::Layout::At({0, 1}, {kLeft + (kBox.x - 50 - kLeft) / 2, -kTop - kHeight / 2},
                        {kBox.x - 50 - kLeft, kHeight}));
    last->horizontal = eui::HorizontalAlign::Left;
    last->lineSpacing = 1.05f;
}

}  // namespace

void RegisterEditorTutorialPrefab() {
    engine::Resources::Register("Prefabs/EditorTutorialPanel", BuildEditorTutorialPanel);
}

}  // namespace content

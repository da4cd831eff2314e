/*
 * Builds the menu's two ranking views out of UI parts: a best-players list laid into an area the
 * caller passes in, and a top-100 panel instantiated from a template. The builders lay out objects
 * and wire references; the components they attach send the requests and fill in the texts. A click
 * on a level button goes through ShowRankingForLevel to the panel's top100ranking, whose current
 * level the title and the buttons then read back. Templates are looked up by string, so the names
 * loaded here must match those in RegisterRankingPrefabs.
 */
#include "shell/menu/RankingPanels.h"

#include <algorithm>

#include "content/scenes/ClassicLevelScenes.h"
#include "content/ui/UiParts.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "shell/ranking/CloseRankingPanel.h"
#include "shell/ranking/ItemToPopulateBestClassicPlayers.h"
#include "shell/ranking/ItemToPopulatePlayer.h"
#include "shell/ranking/RankingPanelLevelNo.h"
#include "shell/ranking/ShowRankingForLevel.h"
#include "shell/ranking/top100ranking.h"

namespace shell::menu {
namespace {

namespace ui = engine::ui;
namespace colors = content::ui::colors;
using engine::Color;
using engine::Object;
using engine::Vec2;

const Color kListPlate = Color::FromBytes(20, 15, 12, 235);
// Rows are ItemToPopulateBestClassicPlayers::kRowHeight (64) tall, so a larger font has to stay
// within that height.
constexpr float kRowText = 38;

// Anchor and pivot are both the parent's top left corner, so x grows to the right and y must be
// negative to move down: {40, -150} lies 40 in and 150 below the top.
ui::Layout TopLeft(Vec2 at, Vec2 size) {
    return {
        .anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .position = at, .size = size};
}

// A notice over the middle of a list: loading, an error, or an empty list.
Object* Notice(Object* parent, const std::string& name, const std::string& key,
               const ui::Layout& at, Color color) {
    ui::UiText* text = content::ui::TranslatedLabel(parent, name, key, 40, at);
    text->color = color;
    // A notice starts hidden; the component that receives the returned object decides when it
    // shows.
    text->gameObject().SetActive(false);
    return &text->gameObject();
}

// A row of a best-players list: the place, the name, the star total (with a star) or score.
void BuildBestPlayerRow(Object& o, bool stars) {
    o.layer = engine::Layers::UI;
    ui::Layout::Stretch().ApplyTo(*o.AddComponent<ui::RectTransform>());
    // A faint stripe that the list turns on for every other row.
    auto* stripe = o.AddComponent<ui::UiImage>();
    // Alpha 0 keeps the stripe invisible until AddRows raises it for even places.
    stripe->color = Color{1, 1, 1, 0};
    stripe->raycastTarget = false;
    auto* item = o.AddComponent<ItemToPopulatePlayer>();
    const auto cell = [&o](const char* name, const ui::Layout& at, ui::HorizontalAlign align) {
        ui::UiText* text = content::ui::Label(&o, name, "", kRowText, at);
        text->horizontal = align;
        text->wordWrap = false;
        text->shrinkToFit = true;
        // Names arrive from other players: shown as written, never as markup.
        text->richText = false;
        return &text->gameObject();
    };
    // The star rows keep 100 free at the right edge for the star picture; score rows need only a
    // margin of 30.
    const float scoreRight = stars ? 100 : 30;
    item->placeText = cell("Place",
                           {.anchorMin = {0, 0},
                            .anchorMax = {0, 1},
                            .pivot = {0, 0.5f},
                            .position = {20, 0},
                            .size = {100, 0}},
                           ui::HorizontalAlign::Right);
    // The anchors span the row, so the negative width is what is taken off it. With stars that is
    // 160 + 100 + 300 = 560: in a row 860 wide the name gets 300 and ends at 460, 20 before the
    // score column, which starts at 860 - 100 - 280 = 480. A change to the score's width of 280
    // must be carried into the 300 here.
    item->nameText = cell("Name",
                          {.anchorMin = {0, 0},
                           .anchorMax = {1, 1},
                           .pivot = {0, 0.5f},
                           .position = {160, 0},
                           .size = {-(160 + scoreRight + 300), 0}},
                          ui::HorizontalAlign::Left);
    item->starsCountText = cell("Score",
                                {.anchorMin = {1, 0},
                                 .anchorMax = {1, 1},
                                 .pivot = {1, 0.5f},
                                 .position = {-scoreRight, 0},
                                 .size = {280, 0}},
                                ui::HorizontalAlign::Right);
    if (stars)
        content::ui::Picture(&o, "Star", "UI/Star", colors::kGold,
                             ui::Layout::At({1, 0.5f}, {-50, 0}, {44, 44}));
}

// The list the level buttons fill: the level's rows in one label that scrolls.
top100ranking* RankingList(Object* box, const ui::Layout& at) {
    // The label is a child of the list's content, which lets top100ranking find the ScrollList
    // among its parents and resize the content to the text. The 34 in the wheel step repeats the
    // label's font size, so the two change together.
    ui::ScrollList* list = ui::CreateScrollList(box, "RankingList", 0, at);
    list->gameObject().AddComponent<ui::UiImage>()->color = kListPlate;
    // A line a wheel notch, as a browser scrolls.
    list->wheelStep = 3 * 34 * ui::UiText::kLineHeight;
    ui::UiText* text = content::ui::Label(&list->content->gameObject(), "RankingText", "", 34,
                                          ui::Layout::Stretch(24));
    text->horizontal = ui::HorizontalAlign::Left;
    text->vertical = ui::VerticalAlign::Top;
    // top100ranking computes the content's height from the line breaks in the text, so a wrapped
    // line would make the text taller than the content.
    text->wordWrap = false;
    auto* ranking = text->gameObject().AddComponent<top100ranking>();
    // The hint is a child of the box, not of the scrolling content, and covers the same rectangle
    // as the list.
    ranking->emptyListHint =
        Notice(box, "RankingEmptyHint", "no_entries_yet", at, colors::kDimText);
    return ranking;
}

// A level button: its number, or for the time challenge its name; a shadow until chosen.
ui::Button* LevelButton(Object* parent, int level, const ui::Layout& at) {
    // The time challenge shares the level buttons' path, with kTimeChallenge standing in for a
    // level number. No click handler is passed in either case, because ShowRankingForLevel adds
    // one in its Start.
    const bool time = level == top100ranking::kTimeChallenge;
    ui::Button* button =
        time ? content::ui::PanelButton(parent, "TimeChallengeButton", "time", "UI/Play", nullptr,
                                        at, false)
             : ui::CreateButton(parent, "Level" + std::to_string(level), "", nullptr, at);
    Object& o = button->gameObject();
    // Colour and shadow come before ShowRankingForLevel, whose Awake looks both up and keeps the
    // colour. Its Update writes that kept colour back, so a colour set on the image afterwards
    // would not last.
    o.GetComponent<ui::UiImage>()->color = colors::kOtherButton;
    o.AddComponent<ui::Shadow>()->effectDistance = {6, -6};
    auto* show = o.AddComponent<ShowRankingForLevel>();
    show->levelNo = level;
    // Only numbered buttons hand over their label. With levelNoText left empty, Update does not
    // write 999 over the time challenge's translated name.
    if (!time) {
        show->levelNoText = o.GetComponentInChildren<ui::UiText>();
        show->levelNoText->color = colors::kButtonText;
        show->levelNoText->fontSize = 40;
    }
    return button;
}

void BuildTop100Panel(Object& o) {
    constexpr Vec2 kBox{1800, 1000};
    constexpr float kTitle = 110, kGridWidth = 740, kMargin = 40, kGap = 14, kColumns = 6;
    o.layer = engine::Layers::UI;
    ui::Layout::Stretch().ApplyTo(*o.AddComponent<ui::RectTransform>());
    Object* box = content::ui::PanelFrame(o, kBox);
    ui::UiText* title = content::ui::Label(
        box, "RankingTitle", "", 64,
        ui::Layout::At({0.5f, 1}, {0, -20 - kTitle / 2}, {kBox.x - 300, kTitle}));
    title->color = colors::kGold;
    // The title is made before the list, so its first lookup can come up empty; its Update repeats
    // the lookup until the ranking exists.
    title->gameObject().AddComponent<RankingPanelLevelNo>();

    // The list first, so that the buttons find its ranking when they are made.
    const float listWidth = kBox.x - kGridWidth - 3 * kMargin;
    // The body starts at 110 + 40 = 150 and is 1000 - 150 - 40 = 810 high, which leaves a margin
    // at the bottom.
    const float bodyTop = kTitle + 40, bodyHeight = kBox.y - bodyTop - kMargin;
    RankingList(box, TopLeft({2 * kMargin + kGridWidth, -bodyTop}, {listWidth, bodyHeight}));

    // One button per classic level in rows of six, the time challenge's under them.
    const int levels = content::ClassicLevelCount();
    // Rounds up, so a part-filled last row counts: 7 levels give (7 + 5) / 6 = 2 rows, and no
    // levels give 0.
    const int rows = (levels + int(kColumns) - 1) / int(kColumns);
    // Six columns have five gaps between them: (740 - 70) / 6 is about 111.7.
    const float cellWidth = (kGridWidth - (kColumns - 1) * kGap) / kColumns;
    const float timeHeight = 100;
    // Cells shrink once the rows no longer fit above the time challenge's button. That button and
    // its gap leave 810 - 100 - 14 = 696: six rows would allow 102 and are capped at 96, seven get
    // about 85. The max keeps the divisor from being zero when there are no levels.
    const float cellHeight =
        std::min(96.0f, (bodyHeight - timeHeight - kGap) / float(std::max(rows, 1)) - kGap);
    ui::Button* first = nullptr;
    for (int level = 1; level <= levels; ++level) {
        // Levels count from 1 and cells from 0, hence the subtraction: level 8 lands in column 1
        // of row 1, the second cell of the second row.
        const int col = (level - 1) % int(kColumns), row = (level - 1) / int(kColumns);
        ui::Button* b = LevelButton(
            box, level,
            TopLeft({kMargin + col * (cellWidth + kGap), -bodyTop - row * (cellHeight + kGap)},
                    {cellWidth, cellHeight}));
        if (!first) first = b;
    }
    LevelButton(
        box, top100ranking::kTimeChallenge,
        TopLeft({kMargin, -bodyTop - rows * (cellHeight + kGap)}, {kGridWidth, timeHeight}));

    // The close button belongs to the panel itself, which it removes.
    ui::Button* close = ui::CreateButton(
        &o, "CloseRankingButton", "X", nullptr,
        ui::Layout::At({0.5f, 0.5f}, {kBox.x / 2 - 65, kBox.y / 2 - 65}, {90, 90}));
    close->gameObject().GetComponent<ui::UiImage>()->color = colors::kOtherButton;
    auto* closer = close->gameObject().AddComponent<CloseRankingPanel>();
    auto* scope = o.AddComponent<ui::FocusScope>();
    // The first level's button is the default; with no levels this stays null.
    scope->defaultButton = first;
    // The back key takes the same way out as a click on the X. The captured pointer refers to a
    // component inside this panel, which goes away together with the scope.
    scope->onBack.AddListener([closer] { closer->Close(); });
}

}  // namespace

void BestPlayersList(Object* area) {
    constexpr float kHeader = 90, kGap = 16;
    // The title takes 860 from the left and the switch 520 from the right, so the two overlap in
    // an area narrower than 1380.
    ui::UiText* title =
        content::ui::Label(area, "ListTitle", "", 40, TopLeft({0, 0}, {860, kHeader}));
    title->horizontal = ui::HorizontalAlign::Left;
    title->wordWrap = false;
    title->shrinkToFit = true;
    title->color = colors::kGold;

    // With the pivot at the top, the list moves down by 90 + 16 = 106 and loses the same height,
    // so its lower edge stays on the area's: an area 800 high leaves 694 for the rows.
    const ui::Layout listAt = {.anchorMin = {0, 0},
                               .anchorMax = {1, 1},
                               .pivot = {0.5f, 1},
                               .position = {0, -(kHeader + kGap)},
                               .size = {0, -(kHeader + kGap)}};
    ui::ScrollList* list = ui::CreateScrollList(area, "BestPlayers", 0, listAt);
    list->gameObject().AddComponent<ui::UiImage>()->color = kListPlate;
    // The filler sits on the scrolling content, and its ClearRows destroys the children found
    // there. The notices and the switch therefore belong to the area; placed under the content
    // they would vanish with the rows.
    auto* filler = list->content->gameObject().AddComponent<ItemToPopulateBestClassicPlayers>();
    filler->itemToPopulate = engine::Resources::Load("Prefabs/BestPlayerStarsRow");
    filler->itemToPopulateTime = engine::Resources::Load("Prefabs/BestPlayerScoreRow");
    filler->listTitle = title;
    filler->loadingAnimation =
        Notice(area, "LoadingText", "getting_ranking", listAt, colors::kDimText);
    filler->errorConnectingText =
        Notice(area, "ErrorConnectingText", "connection_error", listAt, colors::kError);
    filler->emptyListHint =
        Notice(area, "BestPlayersEmptyHint", "no_entries_yet", listAt, colors::kDimText);

    // The switch to the other list, both in one place: only the other list's shows.
    const ui::Layout switchAt = {.anchorMin = {1, 1},
                                 .anchorMax = {1, 1},
                                 .pivot = {1, 1},
                                 .position = {0, 0},
                                 .size = {520, kHeader}};
    // Both buttons are made here and the filler's Start hides the one for the list already
    // showing.
    filler->classicButton = &content::ui::PanelButton(
                                 area, "StarsListButton", "classic", "UI/Star",
                                 [filler] { filler->SwitchToClassic(); }, switchAt, false)
                                 ->gameObject();
    filler->timeButton = &content::ui::PanelButton(
                              area, "ScoreListButton", "time", "UI/Play",
                              [filler] { filler->SwitchToTime(); }, switchAt, false)
                              ->gameObject();
}

// The panel is placed under the object named "Canvas" in the current world, looked up at each
// call.
void OpenTop100Panel() {
    engine::Instantiate(engine::Resources::Load("Prefabs/Top100Ranking"), {},
                        engine::World::Current().Find("Canvas"));
}

void RegisterRankingPrefabs() {
    engine::Resources::Register("Prefabs/Top100Ranking", BuildTop100Panel);
    // Both row templates share one builder; the flag decides the star picture and the room kept
    // for it.
    engine::Resources::Register("Prefabs/BestPlayerStarsRow",
                                [](Object& o) { BuildBestPlayerRow(o, true); });
    engine::Resources::Register("Prefabs/BestPlayerScoreRow",
                                [](Object& o) { BuildBestPlayerRow(o, false); });
}

}  // namespace shell::menu

/*
 * Builds the players' challenge screen in code: camera, canvas, a top row, a row of order buttons
 * with a search field, and the scrolling list. Registration only stores the builders; the screen
 * is made when its scene is loaded. The list's content carries PopulateUserLevelsHolder, which
 * creates rows from the registered template and fills their empty texts. Buttons made with a null
 * handler get their click action later, from a component added to them or from the code that fills
 * the row.
 */
#include "shell/challenge/PlayersChallengeScene.h"

#include "content/ui/UiParts.h"
#include "gameplay/SceneNames.h"
#include "platform/core/Camera.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "shell/challenge/CreateYourLevelButton.h"
#include "shell/challenge/GetRandomImageAsLevelLogo.h"
#include "shell/challenge/PlayerLevelsCreatedText.h"
#include "shell/challenge/PlayersChallengeManager.h"
#include "shell/challenge/PlayersChallengesOrderButtons.h"
#include "shell/challenge/PopulateUserLevelsHolder.h"
#include "shell/challenge/SearchUserLevelButton.h"
#include "shell/challenge/UserLevelHolder.h"

namespace shell {
namespace {

namespace ui = engine::ui;
namespace colors = content::ui::colors;
using engine::Color;
using engine::Vec2;

const Color kRow = Color::FromBytes(48, 38, 31);
const Color kListBack = Color::FromBytes(24, 18, 14);
const Color kCompleted = Color::FromBytes(110, 210, 110);
const Color kFavourite = Color::FromBytes(255, 235, 4);
// Everything keeps this margin from the canvas's sides; the list's viewport starts kListTop
// below the canvas's top. In reference units.
constexpr float kMargin = 40;
// The list is as wide as the canvas less one margin on each side, and the order row uses the same
// width.
constexpr float kListWidth = ui::Canvas::kReferenceWidth - 2 * kMargin;
constexpr float kListTop = 270;
constexpr float kTopButtonHeight = 100;
constexpr float kOrderButtonHeight = 96;

// A box of this size whose top left corner is `x`, `top` from the parent's top left.
ui::Layout TopLeft(float x, float top, Vec2 size) {
    // Positions are given for the box's centre and y grows upwards, so a top distance becomes
    // negative. With x 40, top 30 and size 420 by 100 the centre lies at (250, -80).
    return ui::Layout::At({0, 1}, {x + size.x / 2, -top - size.y / 2}, size);
}

// A box of this size whose top right corner is `x`, `top` from the parent's top right.
ui::Layout TopRight(float x, float top, Vec2 size) {
    // Mirrors TopLeft by negating x: x 40, top 30 and size 520 by 100 put the centre at (-300,
    // -80) from the right corner.
    return ui::Layout::At({1, 1}, {-x - size.x / 2, -top - size.y / 2}, size);
}

// The text starts empty and is filled in when the list adds the row. The box is 1.3 times the font
// size high, so size 54 gets 70.2 units, enough for the single line that switching off word wrap
// keeps it to.
ui::UiText* RowText(engine::Object* row, const std::string& name, float size, float x, float top,
                    float width, Color colour) {
    ui::UiText* text =
        content::ui::Label(row, name, "", size, TopLeft(x, top, {width, size * 1.3f}));
    text->horizontal = ui::HorizontalAlign::Left;
    text->wordWrap = false;
    text->color = colour;
    return text;
}

// One level of the list: a logo, its Level ID, rating and completions, the marks of a finished
// and of a favourite level, and the play button. The plate passes drags and the wheel to the list.
void BuildUserLevelHolder(engine::Object& o) {
    using Holder = PopulateUserLevelsHolder;
    o.layer = engine::Layers::UI;
    // The row hangs from the top edge of the list's content and stretches with its width, less 40
    // units, which leaves 20 on each side. With the pivot at the top, the list places a row by
    // setting its y alone, to minus the heights above it.
    ui::Layout{.anchorMin = {0, 1},
               .anchorMax = {1, 1},
               .pivot = {0.5f, 1},
               .position = {0, 0},
               .size = {-40, Holder::kRowHeight}}
        .ApplyTo(*o.AddComponent<ui::RectTransform>());
    o.AddComponent<ui::UiImage>()->color = kRow;
    auto* holder = o.AddComponent<UserLevelHolder>();
    // GetRandomImageAsLevelLogo draws from this list when it starts, and keeps the logo as it is
    // if the list is empty.
    holder->iconSprites = {"Diamond", "Stone",       "Brick", "Wall",          "MagicWall",
                           "Lava",    "MagicMirror", "Grass", "DiamondStatic", "Gate/closed"};
    constexpr float kLogo = 110;
    // Half of the height the logo leaves free, which centres it in the row.
    constexpr float kPad = (Holder::kRowHeight - kLogo) / 2;
    engine::Object* logo = content::ui::Picture(&o, "Logo", "", Color{1, 1, 1, 1},
                                                TopLeft(kPad + 10, kPad, {kLogo, kLogo}));
    holder->randomLogo = logo->GetComponent<ui::UiImage>();
    logo->AddComponent<GetRandomImageAsLevelLogo>();
    // The logo ends at kPad + 120, so the texts begin kPad + 20 units to the right of it.
    constexpr float kTextX = kLogo + 2 * kPad + 30;
    holder->levelIdText = RowText(&o, "LevelIdText", 54, kTextX, 12, 700, colors::kText);
    holder->createdTxt = RowText(&o, "RatingText", 38, kTextX, 88, 380, colors::kDimText);
    holder->createdTxt->gameObject().AddComponent<PlayerLevelsCreatedText>();
    // The rating's box is 380 wide and this one starts 400 further right, so 20 units stay between
    // them.
    holder->playedTxt = RowText(&o, "FinishedText", 38, kTextX + 400, 88, 380, colors::kDimText);

    constexpr Vec2 kPlay{300, 110};
    constexpr float kMark = 76;
    const float markTop = (Holder::kRowHeight - kMark) / 2;
    // Counted from the row's right edge, the play button covers 20 to 320, the heart 350 to 426
    // and this check mark 466 to 542. The marks have fixed places, so hiding one does not move the
    // other.
    holder->completedIco =
        content::ui::Picture(&o, "CompletedIco", "UI/Check", kCompleted,
                             TopRight(kPlay.x + 60 + kMark + 30, markTop, {kMark, kMark}));
    holder->favouriteIco = content::ui::Picture(&o, "FavouriteIco", "UI/Heart", kFavourite,
                                                TopRight(kPlay.x + 50, markTop, {kMark, kMark}));
    // No handler is given here because the template knows no level; AddRow attaches one with the
    // row's level id.
    holder->playButton =
        content::ui::PanelButton(&o, "PlayButton", "PLAY", "UI/Play", nullptr,
                                 TopRight(20, (Holder::kRowHeight - kPlay.y) / 2, kPlay), true);
}

void BuildTopRow(engine::Object* root, PlayersChallengeManager* manager) {
    // The handler keeps a plain pointer to the manager, so the manager has to exist before this
    // row is built and must stay alive as long as the button.
    content::ui::PanelButton(
        root, "BackButton", "main_menu", "UI/Home", [manager] { manager->BackToMainPage(); },
        TopLeft(kMargin, 30, {420, kTopButtonHeight}), false);
    ui::UiText* title = content::ui::TranslatedLabel(
        root, "Title", "players", 64, ui::Layout::At({0.5f, 1}, {0, -80}, {760, 110}));
    title->color = colors::kGold;
    // With wrapping off, a long translation shrinks to stay on one line within the 760 units.
    title->shrinkToFit = true;
    title->wordWrap = false;
    // The caption is this button's to set; its translating label runs first, being older.
    ui::Button* create =
        content::ui::PanelButton(root, "CreateYourLevelButton", "checking_internet", "UI/Star",
                                 nullptr, TopRight(kMargin, 30, {520, kTopButtonHeight}), true);
    create->gameObject().AddComponent<CreateYourLevelButton>();
}

void BuildOrderRow(engine::Object* root) {
    struct Order {
        const char* name;
        const char* key;
        const char* orderBy;
        const char* icon;
    };
    // The favourites button carries its own key; the others carry the server's order keys.
    const Order orders[] = {
        {"TopRankedButton", "top_ranked", "rating", "UI/Star"},
        {"FinishedCountButton", "finished_count", "finished_count", "UI/Check"},
        {"LatestButton", "latest", "publish_date", "UI/Restart"},
        {"FavouritesButton", "favourites", PopulateUserLevelsHolder::kFavourite, "UI/Heart"}};
    constexpr Vec2 kOrder{370, kOrderButtonHeight};
    constexpr float kGap = 16;
    constexpr float kRowTop = 150;
    // Each button starts 386 units after the one before: at 40, 426, 812 and 1198. The count of 4
    // here and in the search field's sums below must match the number of entries in the table.
    for (int i = 0; i < 4; ++i) {
        ui::Button* b = content::ui::PanelButton(
            root, orders[i].name, orders[i].key, orders[i].icon, nullptr,
            TopLeft(kMargin + i * (kOrder.x + kGap), kRowTop, kOrder), false);
        auto* order = b->gameObject().AddComponent<PlayersChallengesOrderButtons>();
        // This string does two jobs: a click passes it to Populate, and it is compared with the
        // order shown to pick the button's colour.
        order->orderBy = orders[i].orderBy;
        order->shownColor = colors::kDefaultButton;
        order->otherColor = colors::kOtherButton;
        // The longer labels ("Most often completed") take two lines before they shrink.
        auto* label = b->gameObject().GetComponentInChildren<ui::UiText>();
        // The size is set on the label found below the button, which is used without a null check,
        // so PanelButton has to create a text for these captions.
        label->fontSize = 34;
        label->wordWrap = true;
    }
    // The search field takes the rest of the row, its button inside its right end.
    const float fieldX = kMargin + 4 * (kOrder.x + kGap);
    // The four buttons with their gaps take 4 * 386 = 1544 units. The field starts 16 units after
    // the last button, and its right end meets the right edge of the list.
    const float fieldWidth = kListWidth - 4 * (kOrder.x + kGap);
    ui::InputField* field =
        ui::CreateInputField(root, "SearchField", "Level ID",
                             TopLeft(fieldX, kRowTop, {fieldWidth, kOrderButtonHeight}));
    // The field accepts no more characters than the search button's limit for the digits of an id.
    field->characterLimit = SearchUserLevelButton::kIdDigits;
    // The text keeps clear of the button.
    for (engine::Object* part : field->gameObject().children())
        if (auto* rt = part->GetComponent<ui::RectTransform>()) {
            // Moving a part 48 units left and making it 96 narrower keeps its left edge in place
            // and draws its right edge in by 96, given a centred pivot. The loop has to run before
            // the search button becomes a child of the field, or the button would be moved and
            // narrowed as well.
            rt->anchoredPosition.x = -kOrderButtonHeight / 2;
            rt->sizeDelta.x -= kOrderButtonHeight;
        }
    // Its centre lies half its width inside the field's right edge, so it fills exactly the 96
    // units cleared above.
    ui::Button* search =
        content::ui::PanelButton(&field->gameObject(), "SearchButton", "", "UI/Search", nullptr,
                                 ui::Layout::At({1, 0.5f}, {-kOrderButtonHeight / 2, 0},
                                                {kOrderButtonHeight, kOrderButtonHeight}),
                                 true);
    search->gameObject().AddComponent<SearchUserLevelButton>();
}

void BuildList(engine::Object* root) {
    // Anchored to the canvas's full height with the pivot at the top, the list starts 270 units
    // down and is 300 shorter than the canvas, which leaves 30 free below it.
    ui::ScrollList* list = ui::CreateScrollList(root, "List", 0,
                                                {.anchorMin = {0.5f, 0},
                                                 .anchorMax = {0.5f, 1},
                                                 .pivot = {0.5f, 1},
                                                 .position = {0, -kListTop},
                                                 .size = {kListWidth, -kListTop - 30}});
    list->gameObject().AddComponent<ui::UiImage>()->color = kListBack;
    list->wheelStep = PopulateUserLevelsHolder::kRowHeight;
    // The component sits on the scrolled content itself, because it adds rows as children of its
    // own object and sets that object's height to fit them.
    auto* rows = list->content->gameObject().AddComponent<PopulateUserLevelsHolder>();
    rows->userLevelHolder = engine::Resources::Load("Prefabs/UserLevelHolder");
    // The message belongs to the list and not to its content, since Populate destroys all the
    // content's children when it lists anew.
    ui::UiText* empty = content::ui::Label(&list->gameObject(), "EmptyListText", "", 48,
                                           content::ui::Row(120, {kListWidth - 100, 140}));
    empty->color = colors::kDimText;
    empty->gameObject().SetActive(false);
    rows->emptyListText = empty;
}

void BuildPlayersChallenge() {
    engine::World& world = engine::World::Current();
    engine::Object* cameraObject = world.CreateObject("Main Camera", {0, 0, -10});
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<engine::Camera>()->background = Color::FromBytes(36, 28, 24);
    engine::Object* canvas = ui::CreateCanvas(world);
    // Created ahead of the rows, since the back button and the Escape handler both capture this
    // pointer.
    auto* manager =
        world.CreateObject("PlayersChallengeManager")->AddComponent<PlayersChallengeManager>();
    // The whole screen is one place for the keys; Escape (B) goes back to the menu. A loading
    // panel over it takes the keys while it shows.
    engine::Object* root = ui::CreateUiObject(canvas, "PlayersChallenge");
    root->AddComponent<ui::FocusScope>()->onBack.AddListener(
        [manager] { manager->BackToMainPage(); });
    BuildTopRow(root, manager);
    BuildOrderRow(root);
    BuildList(root);
}

}  // namespace

// Must run before the scene is loaded, because BuildList asks for the row template by this same
// name.
void RegisterPlayersChallengeScene() {
    engine::Resources::Register("Prefabs/UserLevelHolder", BuildUserLevelHolder);
    engine::World::RegisterScene(scenes::kPlayerChallenge,
                                 [](const std::string&) { BuildPlayersChallenge(); });
}

}  // namespace shell

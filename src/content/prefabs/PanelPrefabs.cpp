#include "content/prefabs/PanelPrefabs.h"

#include "content/prefabs/RankingParts.h"
#include "content/ui/UiParts.h"
#include "gameplay/ClassicLevelCompletedPanelManager.h"
#include "gameplay/ClassicWorldBestText.h"
#include "gameplay/DeathCauseText.h"
#include "gameplay/DisplayBestScore.h"
#include "gameplay/DisplayScore.h"
#include "gameplay/FavouriteButton.h"
#include "gameplay/GameFinishedPanel.h"
#include "gameplay/GameOverPanelManager.h"
#include "gameplay/GetPlayerLevelRankingScores.h"
#include "gameplay/GetRankingScores.h"
#include "gameplay/HomeButton.h"
#include "gameplay/LevelNumberText.h"
#include "gameplay/NewWorldRecordTimeChallengeTextManager.h"
#include "gameplay/PausePanelManager.h"
#include "gameplay/PlayerGameOverPanel.h"
#include "gameplay/TextPulse.h"
#include "gameplay/YourTimeText.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "settings/Translate.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;
namespace eui = engine::ui;
namespace colors = ui::colors;
using ui::Row;

// Boxes are at most 780 high, so the HUD's top row stays readable above them.
constexpr float kTitleSize = 80;
constexpr float kTitleTop = 30;
constexpr float kTitleHeight = 100;
constexpr float kButtonHeight = ui::kPanelButtonHeight;
constexpr float kButtonBottom = ui::kPanelButtonBottom;
constexpr Vec2 kStackButton{660, kButtonHeight};
constexpr float kStackGap = 24;
// Two buttons side by side, or three: wide enough for the longest label on one line.
constexpr float kPairButton = 480;
constexpr float kTripleButton = 420;
// The panels that end a play hold the player-centred ranking in a column on their right, its
// eleven rows and the name field below them; what the panel has to say stands on the left.
constexpr float kEndBoxWidth = 1720;
constexpr float kEndBoxHeight = 780;
constexpr Vec2 kRankingPlate{760, 446};
constexpr float kRankingTop = 30;
constexpr float kRankingX = kEndBoxWidth / 2 - 30 - kRankingPlate.x / 2;
// The left column's middle and width.
constexpr float kLeftX = -kEndBoxWidth / 2 + 30 + 440;
constexpr float kLeftWidth = 880;

eui::UiText* Title(Object* box, const std::string& key) {
    return ui::TranslatedLabel(box, "Title", key, kTitleSize, Row(kTitleTop, {1000, kTitleHeight}));
}

// A box of this size whose top edge is `top` below the top of its parent, its middle `x` from
// the parent's middle.
eui::Layout ColumnRow(float x, float top, Vec2 size) {
    return eui::Layout::At({0.5f, 1}, {x, -top - size.y / 2}, size);
}
eui::Layout Left(float top, float height) {
    return ColumnRow(kLeftX, top, {kLeftWidth, height});
}
eui::Layout RankingPlate() {
    return ColumnRow(kRankingX, kRankingTop, kRankingPlate);
}

// The three buttons of a pause panel at their places; the resume button comes back.
eui::Button* PauseButtons(Object* box, PausePanelManager* manager, const eui::Layout (&at)[3]) {
    eui::Button* resume = ui::PanelButton(
        box, "ResumeButton", "resume", "UI/Play", [manager] { manager->ResumeGame(); }, at[0],
        true);
    ui::PanelButton(
        box, "RestartButton", "restart", "UI/Restart", [manager] { manager->RestartGame(); }, at[1],
        false);
    ui::PanelButton(
        box, "MenuButton", "main_menu", "UI/Home", [manager] { manager->BackToMenu(); }, at[2],
        false);
    return resume;
}

// The pause panel of a classic level and of the time challenge: its buttons stacked under the
// title.
void BuildPausePanel(Object& o) {
    Object* box = ui::PanelRoot(o, {900, 600});
    auto* manager = o.AddComponent<PausePanelManager>();
    Title(box, "paused");
    const float top = kTitleTop + kTitleHeight + 30;
    const float pitch = kStackButton.y + kStackGap;
    const eui::Layout at[3] = {Row(top, kStackButton), Row(top + pitch, kStackButton),
                               Row(top + 2 * pitch, kStackButton)};
    eui::Button* resume = PauseButtons(box, manager, at);
    ui::PanelKeys(o, resume, resume);
}

// The switch that marks a players' level as a favourite: a heart that is the button, with its
// caption beside it, which the pointer presses as the heart.
void FavouriteSwitch(Object* box, const eui::Layout& at) {
    constexpr float kHeart = 110;
    Object* row = eui::CreateUiObject(box, "FavouriteButton", at);
    eui::Button* heart = eui::CreateButton(
        row, "Button", "", nullptr, eui::Layout::At({0, 0.5f}, {kHeart / 2, 0}, {kHeart, kHeart}));
    heart->gameObject().GetComponent<eui::UiImage>()->sprite = "UI/Heart";
    auto* caption = heart->gameObject().GetComponentInChildren<eui::UiText>();
    const float captionWidth = at.size.x - kHeart - 30;
    eui::Layout::At({1, 0.5f}, {30 + captionWidth / 2, 0}, {captionWidth, at.size.y})
        .ApplyTo(*caption->gameObject().GetComponent<eui::RectTransform>());
    caption->fontSize = 40;
    caption->horizontal = eui::HorizontalAlign::Left;
    caption->shrinkToFit = true;
    caption->gameObject().AddComponent<Translate>()->translateKey = "add_rem_fav";
    eui::CreateUiObject(&caption->gameObject(), "HitArea")->AddComponent<eui::UiImage>()->color =
        engine::Color{0, 0, 0, 0};
    row->AddComponent<FavouriteButton>();
}

// A players' level's pause panel is wider: the rating stars and the favourite switch side by
// side under the title, the three buttons in a row along the bottom.
void BuildPausePanelPlayerLevel(Object& o) {
    constexpr float kWidth = 1400;
    constexpr float kBandTop = kTitleTop + kTitleHeight + 20;
    constexpr float kBandHeight = 180;
    Object* box =
        ui::PanelRoot(o, {kWidth, kBandTop + kBandHeight + 60 + kButtonBottom + kButtonHeight});
    auto* manager = o.AddComponent<PausePanelManager>();
    Title(box, "paused");
    RatingRow(box, ColumnRow(-kWidth / 4 + 20, kBandTop, {640, kBandHeight - 20}));
    FavouriteSwitch(box, ColumnRow(kWidth / 4 - 10, kBandTop + 30, {600, 130}));
    const eui::Layout at[3] = {ui::BottomButton(0, 3, kTripleButton),
                               ui::BottomButton(1, 3, kTripleButton),
                               ui::BottomButton(2, 3, kTripleButton)};
    eui::Button* resume = PauseButtons(box, manager, at);
    ui::PanelKeys(o, resume, resume);
}

// What ended the play, under the title of a game-over panel.
constexpr float kCauseTop = kTitleTop + kTitleHeight + 10;
constexpr float kCauseHeight = 60;

void CauseLine(Object* box) {
    ui::Label(box, "DeathCauseText", "", 46, Left(kCauseTop, kCauseHeight))
        ->gameObject()
        .AddComponent<DeathCauseText>();
}

void BuildGameOverPanel(Object& o) {
    Object* box = ui::PanelRoot(o, {kEndBoxWidth, kEndBoxHeight});
    auto* manager = o.AddComponent<GameOverPanelManager>();
    ui::TranslatedLabel(box, "Title", "game_over", kTitleSize, Left(kTitleTop, kTitleHeight))
        ->color = colors::kError;
    CauseLine(box);
    // The time challenge's score lines; a classic level has none and hides them.
    Object* scores = eui::CreateUiObject(box, "Scores", Left(220, 190));
    manager->scoreTexts = scores;
    eui::UiText* score = ui::Label(scores, "ScoreText", "", 60, Row(0, {kLeftWidth, 80}));
    score->gameObject().AddComponent<DisplayScore>();
    eui::UiText* best = ui::Label(scores, "BestScoreText", "", 44, Row(86, {kLeftWidth, 60}));
    best->color = colors::kDimText;
    best->gameObject().AddComponent<DisplayBestScore>();
    eui::UiText* record = ui::TranslatedLabel(scores, "NewWorldRecordText", "new_world_record", 44,
                                              Row(146, {kLeftWidth, 50}));
    record->gameObject().AddComponent<TextPulse>();
    record->gameObject().AddComponent<NewWorldRecordTimeChallengeTextManager>();
    // A classic level names the level instead.
    eui::UiText* level = ui::Label(box, "LevelText", "", 60, Left(230, 80));
    level->color = colors::kDimText;
    level->gameObject().AddComponent<LevelNumberText>();
    manager->levelText = &level->gameObject();
    RankingColumn<GetRankingScores>(box, RankingPlate());
    eui::Button* restart = ui::PanelButton(
        box, "RestartButton", "restart", "UI/Restart", [manager] { manager->RestartGame(); },
        ui::BottomButton(0, 2, kPairButton), true);
    eui::Button* home = ui::PanelButton(
        box, "HomeButton", "main_menu", "UI/Home", [manager] { manager->Home(); },
        ui::BottomButton(1, 2, kPairButton), false);
    ui::PanelKeys(o, restart, home);
}

void BuildPlayerLevelGameOver(Object& o) {
    Object* box = ui::PanelRoot(o, {kEndBoxWidth, kEndBoxHeight});
    auto* manager = o.AddComponent<PlayerGameOverPanel>();
    ui::TranslatedLabel(box, "Title", "game_over", kTitleSize, Left(kTitleTop, kTitleHeight))
        ->color = colors::kError;
    CauseLine(box);
    RankingColumn<GetPlayerLevelRankingScores>(box, RankingPlate());
    eui::Button* again = ui::PanelButton(
        box, "RestartButton", "restart", "UI/Restart", [manager] { manager->PlayLevelAgain(); },
        ui::BottomButton(0, 2, kPairButton), true);
    eui::Button* back = ui::PanelButton(
        box, "MenuButton", "main_menu", "UI/Home", [manager] { manager->BackToMenu(); },
        ui::BottomButton(1, 2, kPairButton), false);
    ui::PanelKeys(o, again, back);
}

// Ten star places, each an empty outline with its lit star over it, hidden until lit.
void StarRow(Object* box, const eui::Layout& at, ClassicLevelCompletedPanelManager* manager) {
    constexpr int kStars = ClassicLevelCompletedPanelManager::kMostStars;
    constexpr float kStar = 78, kPitch = 86;
    Object* row = eui::CreateUiObject(box, "Stars", at);
    for (int i = 0; i < kStars; ++i) {
        const eui::Layout place =
            eui::Layout::At({0.5f, 0.5f}, {(i - (kStars - 1) / 2.0f) * kPitch, 0}, {kStar, kStar});
        ui::Picture(row, "StarPlace" + std::to_string(i + 1), "UI/StarEmpty", colors::kDimText,
                    place);
        Object* star =
            ui::Picture(row, "Star" + std::to_string(i + 1), "UI/Star", colors::kGold, place);
        star->SetActive(false);
        manager->Stars.emplace_back(star);
    }
}

// A line of the left column that a long translation shrinks to fit.
eui::UiText* Note(Object* box, const std::string& name, float top, float size) {
    eui::UiText* note = ui::Label(box, name, "", size, Left(top, size * 1.3f));
    note->wordWrap = false;
    note->shrinkToFit = true;
    return note;
}

void BuildLevelClassicCompleted(Object& o) {
    Object* box = ui::PanelRoot(o, {kEndBoxWidth, kEndBoxHeight});
    auto* manager = o.AddComponent<ClassicLevelCompletedPanelManager>();
    ui::Label(box, "Title", "", kTitleSize, Left(kTitleTop, kTitleHeight))
        ->gameObject()
        .AddComponent<LevelNumberText>();
    StarRow(box, Left(150, 80), manager);
    eui::UiText* yourTime = Note(box, "YourTimeText", 260, 56);
    yourTime->gameObject().AddComponent<TextPulse>();
    yourTime->gameObject().AddComponent<YourTimeText>();
    // One line below shows whichever has something to say: the request in progress, its
    // failure, or the stored best time.
    constexpr float kNoteTop = 360;
    manager->getingDataAnimation = &Note(box, "GettingData", kNoteTop, 40)->gameObject();
    manager->getingDataAnimation->SetActive(false);
    manager->getingDataAnimation->GetComponent<eui::UiText>()->text = "...";
    eui::UiText* error = Note(box, "ConnectionError", kNoteTop, 40);
    error->gameObject().AddComponent<Translate>()->translateKey = "connection_error";
    error->color = colors::kError;
    manager->connectionErrorText = &error->gameObject();
    eui::UiText* bestTime = Note(box, "BestTimeText", kNoteTop, 40);
    bestTime->color = colors::kDimText;
    manager->yourTimeText = bestTime;
    eui::UiText* world = Note(box, "WorldRecordText", kNoteTop + 60, 40);
    world->color = colors::kDimText;
    world->gameObject().AddComponent<ClassicWorldBestText>();
    RankingColumn<GetRankingScores>(box, RankingPlate());

    ui::PanelButton(
        box, "RestartButton", "restart", "UI/Restart", [manager] { manager->PlayLevelAgain(); },
        ui::BottomButton(0, 3, kTripleButton), false);
    eui::Button* home = ui::PanelButton(box, "HomeButton", "main_menu", "UI/Home", nullptr,
                                        ui::BottomButton(1, 3, kTripleButton), false);
    home->gameObject().AddComponent<HomeButton>();
    eui::Button* next = ui::PanelButton(
        box, "NextButton", "next_page", "UI/Play", [manager] { manager->PlayNextLevel(); },
        ui::BottomButton(2, 3, kTripleButton), true);
    ui::PanelKeys(o, next, home);
}

void BuildPlayerLevelCompleted(Object& o) {
    Object* box = ui::PanelRoot(o, {kEndBoxWidth, kEndBoxHeight});
    auto* manager = o.AddComponent<PlayerGameOverPanel>();
    eui::UiText* yourTime = Note(box, "YourTimeText", 60, 64);
    yourTime->gameObject().AddComponent<TextPulse>();
    yourTime->gameObject().AddComponent<YourTimeText>();
    RatingRow(box, Left(240, 170));
    // A level just finished is the one a player most wants to find again.
    FavouriteSwitch(box, ColumnRow(kLeftX, 440, {600, 130}));
    RankingColumn<GetPlayerLevelRankingScores>(box, RankingPlate());
    ui::PanelButton(
        box, "RestartButton", "restart", "UI/Restart", [manager] { manager->PlayLevelAgain(); },
        ui::BottomButton(0, 2, kPairButton), false);
    eui::Button* back = ui::PanelButton(
        box, "MenuButton", "main_menu", "UI/Home", [manager] { manager->BackToMenu(); },
        ui::BottomButton(1, 2, kPairButton), true);
    ui::PanelKeys(o, back, back);
}

void BuildGameFinishedPanel(Object& o) {
    Object* box = ui::PanelRoot(o, {1720, 720});
    auto* manager = o.AddComponent<GameFinishedPanel>();
    Object* stars = eui::CreateUiObject(box, "Stars", Row(50, {5 * 110, 96}));
    for (int i = 0; i < 5; ++i)
        ui::Picture(stars, "Star" + std::to_string(i + 1), "UI/Star", colors::kGold,
                    eui::Layout::At({0.5f, 0.5f}, {(i - 2) * 110.0f, 0}, {96, 96}));
    eui::UiText* text =
        ui::TranslatedLabel(box, "Text", "classic_select_level_text", 46, Row(180, {1640, 300}));
    text->lineSpacing = 1.1f;
    eui::Button* rate = ui::PanelButton(
        box, "RateButton", "rate_now", "UI/Star", [manager] { manager->RateGame(); },
        ui::BottomButton(0, 2, 520), true);
    eui::Button* menu = ui::PanelButton(
        box, "MenuButton", "main_menu", "UI/Home", [manager] { manager->BackToMenu(); },
        ui::BottomButton(1, 2, 520), false);
    ui::PanelKeys(o, rate, menu);
}

}  // namespace

void RegisterPanelPrefabs() {
    using engine::Resources;
    Resources::Register("Prefabs/PausePanel", BuildPausePanel);
    Resources::Register("Prefabs/PausePanelPlayerLevel", BuildPausePanelPlayerLevel);
    Resources::Register("Prefabs/GameOverPanel", BuildGameOverPanel);
    Resources::Register("Prefabs/PlayerLevelGameOver", BuildPlayerLevelGameOver);
    Resources::Register("Prefabs/LevelClassicCompleted", BuildLevelClassicCompleted);
    Resources::Register("Prefabs/PlayerLevelCompleted", BuildPlayerLevelCompleted);
    Resources::Register("Prefabs/GameFinishedPanel", BuildGameFinishedPanel);
}

}  // namespace content

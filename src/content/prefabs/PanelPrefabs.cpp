#include "content/prefabs/PanelPrefabs.h"

#include "content/ui/UiParts.h"
#include "gameplay/ClassicLevelCompletedPanelManager.h"
#include "gameplay/ClassicWorldBestText.h"
#include "gameplay/DeathCauseText.h"
#include "gameplay/DisplayBestScore.h"
#include "gameplay/DisplayScore.h"
#include "gameplay/GameFinishedPanel.h"
#include "gameplay/GameOverPanelManager.h"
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
#include "platform/ui/UiText.h"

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
constexpr float kButtonHeight = 110;
constexpr float kButtonBottom = 36;
constexpr Vec2 kStackButton{660, kButtonHeight};
constexpr float kStackGap = 24;
// Two buttons side by side, or three: wide enough for the longest label on one line.
constexpr float kPairButton = 480;
constexpr float kTripleButton = 420;
// Room kept free for the player-centred ranking rows of the end-of-play panels.
constexpr Vec2 kRankingPlace{1000, 130};

Object* PanelRoot(Object& o, Vec2 boxSize) {
    o.layer = engine::Layers::UI;
    eui::Layout::Stretch().ApplyTo(*o.AddComponent<eui::RectTransform>());
    return ui::PanelFrame(o, boxSize);
}

eui::UiText* Title(Object* box, const std::string& key) {
    return ui::TranslatedLabel(box, "Title", key, kTitleSize, Row(kTitleTop, {1000, kTitleHeight}));
}

// A row of buttons of equal width along the bottom of the box.
eui::Layout BottomButton(int index, int count, float width) {
    constexpr float kGap = 30;
    const float total = count * width + (count - 1) * kGap;
    const float x = -total / 2 + width / 2 + index * (width + kGap);
    return eui::Layout::At({0.5f, 0}, {x, kButtonBottom + kButtonHeight / 2},
                           {width, kButtonHeight});
}

// Enter (A) presses the confirming button, Escape (B) the one that backs out.
void Keys(Object& o, eui::Button* confirm, eui::Button* back) {
    auto* scope = o.AddComponent<eui::FocusScope>();
    scope->defaultButton = confirm;
    if (back) scope->onBack.AddListener([back] { back->onClick.Invoke(); });
}

void BuildPausePanel(Object& o) {
    Object* box = PanelRoot(o, {900, 600});
    auto* manager = o.AddComponent<PausePanelManager>();
    Title(box, "paused");
    float top = kTitleTop + kTitleHeight + 30;
    auto next = [&top] {
        const eui::Layout at = Row(top, kStackButton);
        top += kStackButton.y + kStackGap;
        return at;
    };
    eui::Button* resume = ui::PanelButton(
        box, "ResumeButton", "resume", "UI/Play", [manager] { manager->ResumeGame(); }, next(),
        true);
    ui::PanelButton(
        box, "RestartButton", "restart", "UI/Restart", [manager] { manager->RestartGame(); },
        next(), false);
    ui::PanelButton(
        box, "MenuButton", "main_menu", "UI/Home", [manager] { manager->BackToMenu(); }, next(),
        false);
    Keys(o, resume, resume);
}

// What ended the play, under the title of a game-over panel.
constexpr float kCauseTop = kTitleTop + kTitleHeight + 10;
constexpr float kCauseHeight = 60;

void CauseLine(Object* box) {
    ui::Label(box, "DeathCauseText", "", 46, Row(kCauseTop, {1100, kCauseHeight}))
        ->gameObject()
        .AddComponent<DeathCauseText>();
}

void BuildGameOverPanel(Object& o) {
    Object* box = PanelRoot(o, {1200, 720});
    auto* manager = o.AddComponent<GameOverPanelManager>();
    Title(box, "game_over")->color = colors::kError;
    CauseLine(box);
    // The time challenge's score lines; a classic level has none and hides them.
    Object* scores = eui::CreateUiObject(box, "Scores", Row(210, {1000, 190}));
    manager->scoreTexts = scores;
    eui::UiText* score = ui::Label(scores, "ScoreText", "", 60, Row(0, {1000, 80}));
    score->gameObject().AddComponent<DisplayScore>();
    eui::UiText* best = ui::Label(scores, "BestScoreText", "", 44, Row(86, {1000, 60}));
    best->color = colors::kDimText;
    best->gameObject().AddComponent<DisplayBestScore>();
    eui::UiText* record = ui::TranslatedLabel(scores, "NewWorldRecordText", "new_world_record", 44,
                                              Row(146, {1000, 50}));
    record->gameObject().AddComponent<TextPulse>();
    record->gameObject().AddComponent<NewWorldRecordTimeChallengeTextManager>();
    // A classic level names the level instead.
    eui::UiText* level = ui::Label(box, "LevelText", "", 60, Row(230, {1000, 80}));
    level->color = colors::kDimText;
    level->gameObject().AddComponent<LevelNumberText>();
    manager->levelText = &level->gameObject();
    eui::CreateUiObject(box, "RankingPlace", Row(410, kRankingPlace));
    eui::Button* restart = ui::PanelButton(
        box, "RestartButton", "restart", "UI/Restart", [manager] { manager->RestartGame(); },
        BottomButton(0, 2, kPairButton), true);
    eui::Button* home = ui::PanelButton(
        box, "HomeButton", "main_menu", "UI/Home", [manager] { manager->Home(); },
        BottomButton(1, 2, kPairButton), false);
    Keys(o, restart, home);
}

void BuildPlayerLevelGameOver(Object& o) {
    Object* box = PanelRoot(o, {1200, 540});
    auto* manager = o.AddComponent<PlayerGameOverPanel>();
    Title(box, "game_over")->color = colors::kError;
    CauseLine(box);
    eui::CreateUiObject(box, "RankingPlace", Row(220, kRankingPlace));
    eui::Button* again = ui::PanelButton(
        box, "RestartButton", "restart", "UI/Restart", [manager] { manager->PlayLevelAgain(); },
        BottomButton(0, 2, kPairButton), true);
    eui::Button* back = ui::PanelButton(
        box, "MenuButton", "main_menu", "UI/Home", [manager] { manager->BackToMenu(); },
        BottomButton(1, 2, kPairButton), false);
    Keys(o, again, back);
}

// Ten star places, each an empty outline with its lit star over it, hidden until lit.
void StarRow(Object* box, float top, ClassicLevelCompletedPanelManager* manager) {
    constexpr int kStars = ClassicLevelCompletedPanelManager::kMostStars;
    constexpr float kStar = 84, kPitch = 98;
    Object* row = eui::CreateUiObject(box, "Stars", Row(top, {kStars * kPitch, kStar}));
    for (int i = 0; i < kStars; ++i) {
        const eui::Layout at =
            eui::Layout::At({0.5f, 0.5f}, {(i - (kStars - 1) / 2.0f) * kPitch, 0}, {kStar, kStar});
        ui::Picture(row, "StarPlace" + std::to_string(i + 1), "UI/StarEmpty", colors::kDimText, at);
        Object* star =
            ui::Picture(row, "Star" + std::to_string(i + 1), "UI/Star", colors::kGold, at);
        star->SetActive(false);
        manager->Stars.emplace_back(star);
    }
}

void BuildLevelClassicCompleted(Object& o) {
    Object* box = PanelRoot(o, {1400, 780});
    auto* manager = o.AddComponent<ClassicLevelCompletedPanelManager>();
    ui::Label(box, "Title", "", kTitleSize, Row(kTitleTop, {1000, kTitleHeight}))
        ->gameObject()
        .AddComponent<LevelNumberText>();
    StarRow(box, 145, manager);
    eui::UiText* yourTime = ui::Label(box, "YourTimeText", "", 56, Row(250, {1200, 70}));
    yourTime->gameObject().AddComponent<TextPulse>();
    yourTime->gameObject().AddComponent<YourTimeText>();
    // One line below shows whichever has something to say: the request in progress, its
    // failure, or the stored best time.
    constexpr float kNoteTop = 330;
    const eui::Layout note = Row(kNoteTop, {1300, 50});
    manager->getingDataAnimation = &ui::Label(box, "GettingData", "...", 44, note)->gameObject();
    manager->getingDataAnimation->SetActive(false);
    eui::UiText* error = ui::TranslatedLabel(box, "ConnectionError", "connection_error", 40, note);
    error->color = colors::kError;
    manager->connectionErrorText = &error->gameObject();
    eui::UiText* bestTime = ui::Label(box, "BestTimeText", "", 40, note);
    bestTime->color = colors::kDimText;
    manager->yourTimeText = bestTime;
    eui::UiText* world = ui::Label(box, "WorldRecordText", "", 40, Row(kNoteTop + 55, {1300, 50}));
    world->color = colors::kDimText;
    world->gameObject().AddComponent<ClassicWorldBestText>();
    eui::CreateUiObject(box, "RankingPlace", Row(kNoteTop + 115, kRankingPlace));

    ui::PanelButton(
        box, "RestartButton", "restart", "UI/Restart", [manager] { manager->PlayLevelAgain(); },
        BottomButton(0, 3, kTripleButton), false);
    eui::Button* home = ui::PanelButton(box, "HomeButton", "main_menu", "UI/Home", nullptr,
                                        BottomButton(1, 3, kTripleButton), false);
    home->gameObject().AddComponent<HomeButton>();
    eui::Button* next = ui::PanelButton(
        box, "NextButton", "next_page", "UI/Play", [manager] { manager->PlayNextLevel(); },
        BottomButton(2, 3, kTripleButton), true);
    Keys(o, next, home);
}

void BuildPlayerLevelCompleted(Object& o) {
    Object* box = PanelRoot(o, {1200, 520});
    auto* manager = o.AddComponent<PlayerGameOverPanel>();
    eui::UiText* yourTime = ui::Label(box, "YourTimeText", "", 64, Row(50, {1100, 90}));
    yourTime->gameObject().AddComponent<TextPulse>();
    yourTime->gameObject().AddComponent<YourTimeText>();
    eui::CreateUiObject(box, "RankingPlace", Row(180, kRankingPlace));
    ui::PanelButton(
        box, "RestartButton", "restart", "UI/Restart", [manager] { manager->PlayLevelAgain(); },
        BottomButton(0, 2, kPairButton), false);
    eui::Button* back = ui::PanelButton(
        box, "MenuButton", "main_menu", "UI/Home", [manager] { manager->BackToMenu(); },
        BottomButton(1, 2, kPairButton), true);
    Keys(o, back, back);
}

void BuildGameFinishedPanel(Object& o) {
    Object* box = PanelRoot(o, {1720, 720});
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
        BottomButton(0, 2, 520), true);
    eui::Button* menu = ui::PanelButton(
        box, "MenuButton", "main_menu", "UI/Home", [manager] { manager->BackToMenu(); },
        BottomButton(1, 2, 520), false);
    Keys(o, rate, menu);
}

}  // namespace

void RegisterPanelPrefabs() {
    using engine::Resources;
    Resources::Register("Prefabs/PausePanel", BuildPausePanel);
    Resources::Register("Prefabs/PausePanelPlayerLevel", BuildPausePanel);
    Resources::Register("Prefabs/GameOverPanel", BuildGameOverPanel);
    Resources::Register("Prefabs/PlayerLevelGameOver", BuildPlayerLevelGameOver);
    Resources::Register("Prefabs/LevelClassicCompleted", BuildLevelClassicCompleted);
    Resources::Register("Prefabs/PlayerLevelCompleted", BuildPlayerLevelCompleted);
    Resources::Register("Prefabs/GameFinishedPanel", BuildGameFinishedPanel);
}

}  // namespace content

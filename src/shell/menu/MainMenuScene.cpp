#include "shell/menu/MainMenuScene.h"

#include <algorithm>

#include "content/prefabs/BoardPrefabs.h"
#include "content/ui/UiParts.h"
#include "gameplay/Admob.h"
#include "gameplay/SceneNames.h"
#include "platform/core/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/World.h"
#include "platform/services/AppQuit.h"
#include "platform/services/AppSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "shell/LoadSceneAsync.h"
#include "shell/MainMenuManager.h"
#include "shell/MusicManager.h"
#include "shell/RateGameManager.h"
#include "shell/menu/MenuPanels.h"
#include "shell/menu/MenuParts.h"

namespace shell {
namespace {
namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

// A strip of board at the bottom of the screen behind the menu: soil, bricks, a few diamonds
// and boulders, and the digger at work.
void BuildBackdrop(engine::World& world) {
    engine::Object* cameraObject = world.CreateObject("Main Camera", {0, 6, -10});
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 7.5f;
    camera->background = Color::FromBytes(24, 18, 16);
    const char* rows[] = {
        "##.*..o...#.....*..o......*..o.##",
        "#..o..**.....$.....*..o..**..$..#",
        "#################################",
    };
    for (int r = 0; r < 3; ++r)
        for (int x = 0; x < 33; ++x) {
            const char c = rows[r][x];
            const char* sprite = c == '#'   ? "Brick"
                                 : c == '.' ? "Grass"
                                 : c == '*' ? "Diamond"
                                 : c == 'o' ? "Stone"
                                 : c == '$' ? "DiamondStatic"
                                            : nullptr;
            if (!sprite) continue;
            world.CreateObject(sprite, {float(x - 16), float(-r), 0})
                ->AddComponent<engine::SpriteRenderer>(sprite, content::sorting::kTerrain);
        }
    world.CreateObject("Digger", {-1, 1, 0})
        ->AddComponent<engine::SpriteRenderer>("Player/idle", content::sorting::kPlayer);
}

// The objects that survive scene changes; later visits of the menu destroy their copies.
void CreateSurvivors(engine::World& world) {
    engine::Object* music = world.CreateObject("MusicManager");
    music->AddComponent<engine::AudioSource>();
    music->AddComponent<MusicManager>();
    world.CreateObject("RateGameManager")->AddComponent<RateGameManager>();
    world.CreateObject("Admob")->AddComponent<Admob>();
}

void BuildMenu(engine::Object* canvas, MainMenuManager* menu) {
    ui::UiText* title = ui::CreateText(canvas, "Title", "<b>KRUMBEL</b>", 170,
                                       ui::Layout::At({0.5f, 1}, {0, -135}, {1400, 220}));
    title->horizontal = ui::HorizontalAlign::Center;
    title->vertical = ui::VerticalAlign::Middle;
    title->color = Color::FromBytes(255, 206, 96);
    title->gameObject().AddComponent<ui::Shadow>()->effectDistance = {8, -8};

    // The three ways to play, large and in the middle.
    const Vec2 kMain{820, 130};
    menu::Button(
        canvas, "ClassicButton", "classic", "UI/Star", [menu] { menu->ShowClassicLevels(); },
        ui::Layout::At({0.5f, 0.5f}, {0, 180}, kMain), true);
    menu::Button(
        canvas, "TimeButton", "time", "UI/Play", [menu] { menu->PlayTimeChallenge(); },
        ui::Layout::At({0.5f, 0.5f}, {0, 30}, kMain), true);
    menu::Button(
        canvas, "PlayersButton", "players", "UI/Heart", [menu] { menu->PlayPlayerChallenge(); },
        ui::Layout::At({0.5f, 0.5f}, {0, -120}, kMain), true);

    // Smaller actions in a row below.
    // Wide enough for the longest of the four labels in every language on two lines at the
    // full size ("ПРИГЛАСИТЬ" is the widest word).
    const Vec2 kSmall{420, 120};
    struct Small {
        const char* name;
        const char* key;
        const char* icon;
        void (MainMenuManager::*action)();
    };
    const Small smalls[] = {
        {"OptionsButton", "options", "UI/Sound", &MainMenuManager::ShowOptions},
        {"RankingButton", "best_players", "UI/Star", &MainMenuManager::ShowRankingPanel},
        {"ShareButton", "invite_friens", "UI/Arrow", &MainMenuManager::ShareButton},
        {"RateButton", "rate_now", "UI/StarEmpty", &MainMenuManager::RateGame}};
    for (int i = 0; i < 4; ++i)
        menu::Button(
            canvas, smalls[i].name, smalls[i].key, smalls[i].icon,
            [menu, a = smalls[i].action] { (menu->*a)(); },
            ui::Layout::At({0.5f, 0.5f}, {(i - 1.5f) * 445, -270}, kSmall));

    // Leaving the game, as a desktop program offers, in the top right corner; a browser tab
    // cannot be left from within the page.
    if (engine::CanQuit())
        menu::Button(
            canvas, "QuitButton", "quit", "UI/Quit", [menu] { menu->ShowQuitPanel(); },
            ui::Layout::At({1, 1}, {-170, -80}, {280, 100}));

    // One button per other game in the settings, along the bottom edge.
    const auto& others = engine::AppSettings::Current().otherGamesLinks;
    for (size_t i = 0; i < others.size(); ++i) {
        std::string host = others[i];
        if (const size_t scheme = host.find("://"); scheme != std::string::npos)
            host = host.substr(scheme + 3);
        host = host.substr(0, host.find('/'));
        ui::Button* b = ui::CreateButton(
            canvas, "OtherGame" + std::to_string(i), host,
            [menu, i] { menu->OpenOtherGame(int(i)); },
            ui::Layout::At({0.5f, 0}, {(float(i) - (others.size() - 1) / 2.0f) * 320, 50},
                           {300, 70}));
        if (auto* text = b->gameObject().GetComponentInChildren<ui::UiText>()) text->fontSize = 26;
    }

    // A plate over the strip of board, so the note reads well and hides no button; it lets the
    // pointer through.
    engine::Object* copied = ui::CreatePanel(canvas, "ShareConfirmation",
                                             ui::Layout::At({0.5f, 0}, {0, 100}, {1500, 150}),
                                             content::ui::colors::kPanel);
    copied->GetComponent<ui::UiImage>()->raycastTarget = false;
    content::ui::TranslatedLabel(copied, "Title", "copied_to_clipboard", 34,
                                 ui::Layout::At({0.5f, 1}, {0, -38}, {1400, 56}));
    std::string shared = MainMenuManager::kShareText + engine::AppSettings::Current().storeLink;
    std::replace(shared.begin(), shared.end(), '\n', ' ');
    ui::UiText* text = content::ui::Label(copied, "Text", shared, 34,
                                          ui::Layout::At({0.5f, 0}, {0, 38}, {1400, 56}));
    text->color = Color::FromBytes(140, 230, 140);
    menu->shareConfirmation = copied;
}

void BuildMainMenu() {
    engine::World& world = engine::World::Current();
    BuildBackdrop(world);
    engine::Object* canvas = ui::CreateCanvas(world);
    // The menu has no board to steer: the arrows always move the focus, and the back key with
    // no panel open offers to leave the game.
    auto* navigator = canvas->GetComponent<ui::FocusNavigator>();
    navigator->scopeOnly = false;
    auto* menu = world.CreateObject("MainMenuManager")->AddComponent<MainMenuManager>();
    navigator->onBack.AddListener([menu] { menu->ShowQuitPanel(); });
    CreateSurvivors(world);
    BuildMenu(canvas, menu);
    menu->chooseClassicLevelPanel = menu::ClassicLevelPanel(canvas, menu);
    menu->optionsPanel = menu::OptionsPanel(canvas, menu);
    menu->rankingPanel = menu::RankingPanel(canvas, menu);
    menu->changeNamePanel = menu::ChangeNamePanel(canvas, menu);
    menu::RatePanel(canvas);
    menu->quitPanel = menu::QuitPanel(canvas, menu);
}

void BuildLoadingScreen() {
    engine::World& world = engine::World::Current();
    engine::Object* cameraObject = world.CreateObject("Main Camera", {0, 0, -10});
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<engine::Camera>()->background = Color::FromBytes(24, 18, 16);
    engine::Object* canvas = ui::CreateCanvas(world);
    ui::UiText* text =
        content::ui::TranslatedLabel(canvas, "LoadingText", "loading_level", 72,
                                     ui::Layout::At({0.5f, 0.5f}, {0, 0}, {1400, 200}));
    text->color = Color::FromBytes(255, 206, 96);
    world.CreateObject("Digger", {0, -2, 0})
        ->AddComponent<engine::SpriteRenderer>("Player/down", content::sorting::kPlayer);
    world.CreateObject("LoadSceneAsync")->AddComponent<LoadSceneAsync>();
}

}  // namespace

void RegisterMainMenuScene() {
    engine::World::RegisterScene(scenes::kStart, [](const std::string&) { BuildMainMenu(); });
}

void RegisterLoadingScene() {
    engine::World::RegisterScene(scenes::kLoadingLevel,
                                 [](const std::string&) { BuildLoadingScreen(); });
}

}  // namespace shell

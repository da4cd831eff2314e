#include "gameplay/GameplayManager.h"

#include <cmath>

#include "board/BoardRules.h"
#include "board/Enemy.h"
#include "board/Fence.h"
#include "board/Gate.h"
#include "board/Gem.h"
#include "board/GemStatic.h"
#include "board/OverppingChecker.h"
#include "board/Player.h"
#include "gameplay/FloatToTime.h"
#include "gameplay/FloatingTextController.h"
#include "gameplay/GameManager.h"
#include "gameplay/LoadingPanelManager.h"
#include "gameplay/SceneNames.h"
#include "online/BoardsClient.h"
#include "online/ServerAddress.h"
#include "platform/core/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/SpriteRenderer.h"
#include "settings/PlayerPrefsManager.h"

using engine::Resources;
using engine::World;

namespace {
// Delays of the two endings of a play, in scaled seconds.
constexpr float kGateEndDelay = 1.0f;
constexpr float kGameOverPanelDelay = 1.5f;
constexpr float kHeartGoneLifetime = 1.5f;
// Counted in scaled time, so it must run out before the time scale drops to 0.
constexpr float kPauseFreezeDelay = 0.4f;
// Elements closer than this are reported as lying on top of each other in developer mode.
constexpr float kOverlapReportDistance = 0.5f;
}  // namespace

void GameplayManager::Awake() {
    extraHearthGone = Resources::Load("Prefabs/HearhGone");
    extraLiveHolder = Resources::Load("Prefabs/ExtraLiveHolder");
    SetPlayMode(scenes::PlayModeOfScene(World::Current().activeSceneName()));
    canvas = World::Current().Find("Canvas");
    if (isTimeChallange) {
        SetUpTimeChallenge();
    } else if (isPlayerChallenge) {
        for (int id = level::kFirstRecordId; id <= level::kLastRecordId; ++id)
            elementTemplates[id] =
                Resources::Load(std::string(level::ByRecordId(id)->templatePath));
        loadingPanel = Resources::Load("Prefabs/LoadingPanel");
        // A board file's scene lays its board out whole before anything wakes.
        if (!isBoardFromFile) StartCoroutine(PrepareUserSceneIE());
    }
}

engine::Routine GameplayManager::PrepareUserSceneIE() {
    const int boardId = GameManager::Instance().playerChallengeLevelId;
    // The editor opened before any players' level was played has no board to show: the server
    // holds no board 0, and asking for it would fail at every first opening of the editor.
    if (IsEditorPlayTest() && boardId <= 0) {
        isPlayerLevelReadyToPlay = true;
        co_return;
    }
    const engine::Ref<engine::Object> panel = CreateHudObject(loadingPanel);
    if (auto* waiting = panel ? panel->GetComponent<LoadingPanelManager>() : nullptr)
        waiting->SetText("LOADING LEVEL...");

    const auto elements = online::RequestAllBoardElements(boardId);
    co_await engine::WaitUntil([&elements] { return elements->IsDone(); });
    std::optional<level::DecodedRecords> board;
    if (!elements->Failed()) board = online::ReadBoardLevel(elements->Text());
    if (!board) {
        ShowBoardLoadFailure(panel.get());
        co_return;
    }
    for (const std::string& line : board->skipped)
        engine::Log::Warning("board " + std::to_string(boardId) + ": " + line);
    const BoardExtent extentBefore = boardExtent;
    std::vector<engine::Ref<engine::Object>> built;
    built.reserve(board->level.ElementCount());
    for (const level::Element& e : board->level.Elements())
        built.emplace_back(CreateObject(level::KindInfo(e.kind).recordId,
                                        {float(e.cell.x), float(e.cell.y)}, e.specialValue, true,
                                        false));

    engine::Log::Debug(online::ServerBaseUrl() +
                       "get_diamonds_to_complete.php?bid=" + std::to_string(boardId));
    const auto target = online::RequestDiamondsToComplete(boardId);
    co_await engine::WaitUntil([&target] { return target->IsDone(); });
    int goal = gemsToFinishClassicAndPlayerChallenge;
    if (target->Failed() || !online::ReadDiamondsToComplete(target->Text(), goal)) {
        // A board without its goal is not played: nothing of it stays half-built.
        for (const engine::Ref<engine::Object>& o : built)
            if (o) engine::Destroy(o.get());
        boardExtent = extentBefore;
        ShowBoardLoadFailure(panel.get());
        co_return;
    }
    gemsToFinishClassicAndPlayerChallenge = goal;
    if (isRealPlayerChallengePlay) StartCameraOnThePlayer();
    if (panel) engine::Destroy(panel.get());
    isPlayerLevelReadyToPlay = true;
}

void GameplayManager::ShowBoardLoadFailure(engine::Object* panel) {
    auto* waiting = panel ? panel->GetComponent<LoadingPanelManager>() : nullptr;
    if (IsEditorPlayTest()) {
        // The editor goes on with an empty board of its own, whose play-tests may finish.
        isPlayerLevelReadyToPlay = true;
        const engine::Ref<engine::Object> shown = panel;
        if (waiting)
            waiting->ShowConnectionError("close", [shown] {
                if (shown) engine::Destroy(shown.get());
            });
        return;
    }
    if (waiting)
        waiting->ShowConnectionError(
            "exit", [] { engine::SceneManager::LoadScene(scenes::kPlayerChallenge); });
}

void GameplayManager::StartCameraOnThePlayer() {
    player = engine::FindObjectOfType<Player>();
    engine::Object* camera = World::Current().FindWithTag("MainCamera");
    if (player && camera)
        camera->SetPosition({player->position().x, player->position().y, camera->position().z});
}

engine::Routine GameplayManager::MakePlayerLevelTestedIE() {
    const auto request = online::RequestMakePlayerLevelTested(
        GameManager::Instance().playerChallengeLevelId, PlayerPrefsManager::GetPlayerID());
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
}

bool GameplayManager::IsTestDrive() const {
    // Only a players' level is test-driven: a flag left over from a test drive the author left
    // by the pause panel sends no classic or time-challenge play to the editor.
    return isRealPlayerChallengePlay && GameManager::Instance().isTestDrive;
}

bool GameplayManager::IsServerBoard() const {
    // Boards from the server have positive ids; a board file played as a players' level has
    // none, and its times belong to no board.
    return !isBoardFromFile && GameManager::Instance().playerChallengeLevelId > 0;
}

bool GameplayManager::IsSoundOn() const {
    // Exactly 1: any other stored value (a store never written reads 0) is silence.
    return PlayerPrefsManager::GetSoundState() == 1;
}

void GameplayManager::ShowFloatingText(const std::string& text, engine::Vec3 at,
                                       engine::Color colour) {
    FloatingTextController::CreateFloatingText(text, at, colour);
}

int GameplayManager::ScoreTimeChallengeDiamond() {
    // Each diamond of the time challenge is worth the level's number in points.
    const int points = GameManager::Instance().LevelTimeChallenge();
    GameManager::Instance().AddScore(points);
    AddPointsThisLevel(points);
    return points;
}

void GameplayManager::SetPlayMode(level::PlayMode mode) {
    isTimeChallange = mode == level::PlayMode::Time;
    isEditorMode = mode == level::PlayMode::Editor;
    isPlayerChallenge = mode == level::PlayMode::Editor || mode == level::PlayMode::Player;
    isRealPlayerChallengePlay = mode == level::PlayMode::Player;
}

void GameplayManager::Start() {
    extraLives_ = extraLivesForThisRun.value_or(PlayerPrefsManager::GetExtraLives());
    howMuchToCollectText = Resources::Load("Prefabs/HowMuchToCollectText");
    gameOverPanel = Resources::Load("Prefabs/GameOverPanel");
    playerLevelGameOver = Resources::Load("Prefabs/PlayerLevelGameOver");
    pausePanel = Resources::Load("Prefabs/PausePanel");
    pausePanelPlayerLevel = Resources::Load("Prefabs/PausePanelPlayerLevel");
    pauseButton = Resources::Load("Prefabs/PauseButton");
    buttonsPanel = Resources::Load("Prefabs/ButtonsPanel");
    diamond = Resources::Load("Prefabs/Diamond");
    explosionAnimation = Resources::Load("Prefabs/Explosion");
    spawnedStone = Resources::Load("Prefabs/Stone");
    sparkleAnimation = Resources::Load("Prefabs/Sparkle");
    collectDiamondSound = Resources::LoadClip("Sound/CollectDiamond");
    levelEndSound = Resources::LoadClip("Sound/LevelEnd");
    gameOverSound = Resources::LoadClip("Sound/Hit");
    FloatingTextController::Initialize();

    diamondsCollected = 0;
    isGameOver = false;
    playerCanControl = true;
    pointsOnThisLevel_ = 0;

    if (isTimeChallange) {
        CreateStandardHud();
        StartTimeChallenge();
    } else if (IsEditorPlayTest()) {
        // The editor's play-test creates its HUD when it starts.
    } else if (isPlayerChallenge) {
        timeElapsedClassic_ = 0;
        canCountTime_ = true;
        leveClassicCompleted = Resources::Load("Prefabs/LevelClassicCompleted");
        playerLevelCompleted = Resources::Load("Prefabs/PlayerLevelCompleted");
        CreateStandardHud();
    } else {
        const int gems = World::Current().CountObjectsOfType<Gem>() +
                         World::Current().CountObjectsOfType<GemStatic>();
        engine::Log::Debug("Diamentów na scenie: " + std::to_string(gems));
        timeElapsedClassic_ = 0;
        canCountTime_ = true;
        // 0 for a classic scene whose name carries no valid level number (a board file not
        // named after a level): such a play records no progress.
        thisClassicLevelNo_ =
            scenes::ClassicLevelNumber(World::Current().activeSceneName()).value_or(0);
        TimeTextGO = CreateHudObject(Resources::Load("Prefabs/TimeText"));
        leveClassicCompleted = Resources::Load("Prefabs/LevelClassicCompleted");
        playerLevelCompleted = Resources::Load("Prefabs/PlayerLevelCompleted");
        CreateStandardHud();
        CreateHudObject(extraLiveHolder);
        CreateHudObject(Resources::Load("Prefabs/LessonText"));
    }
    if (isDebugMode && !isEditorMode) ReportOverlappingCheckers();
}

engine::Object* GameplayManager::CreateHudObject(const engine::Prefab* prefab) {
    return engine::Instantiate(prefab, {}, canvas.get());
}

void GameplayManager::CreateStandardHud() {
    CreateHudObject(buttonsPanel);
    CreateHudObject(pauseButton);
    CreateHudObject(howMuchToCollectText);
    CreateHudObject(Resources::Load("Prefabs/WholeBoardButton"));
    gate = engine::FindObjectOfType<Gate>();
    player = engine::FindObjectOfType<Player>();
}

void GameplayManager::ReportOverlappingCheckers() {
    overlapChecker.clear();
    OverppingChecker::MarkBoardElements(World::Current());
    for (auto* c : engine::FindObjectsOfType<OverppingChecker>()) overlapChecker.emplace_back(c);
    if (overlapChecker.size() < 3) return;
    for (auto& a : overlapChecker)
        for (auto& b : overlapChecker) {
            if (a == b || !a || !b) continue;
            if (engine::Vec3::Distance(a->position(), b->position()) > kOverlapReportDistance)
                continue;
            engine::Log::Debug("Obiekty na sobie: " + a->gameObject().name + " i " +
                               b->gameObject().name);
            for (auto* o : {a->object(), b->object()})
                if (auto* sprite = o->GetComponent<engine::SpriteRenderer>())
                    sprite->color = engine::Color::FromBytes(255, 0, 0, 255);
        }
}

void GameplayManager::Update() {
    FinishEnteringGateAfterItsStep();
    if (isRealPlayerChallengePlay && isPlayerLevelReadyToPlay && !isGameOver && !isEditorMode &&
        !engine::FindObjectOfType<Player>())
        GameOver();
    CheckIfLevelFinished();
    // A players' level is played, and timed, once its board is there: the download is no part
    // of the player's time.
    if (canCountTime_ && (!isPlayerChallenge || isPlayerLevelReadyToPlay))
        timeElapsedClassic_ += World::Current().deltaTime();
    if (!gate) gate = engine::FindObjectOfType<Gate>();
}

// Decides when to open the gate. The time challenge is met when no Gem is left in the scene; other
// modes compare the number collected with a set target. A players' level is not judged until it is
// ready, and never in the editor scene.
void GameplayManager::CheckIfLevelFinished() {
    if (isPlayerChallenge && (isEditorMode || !isPlayerLevelReadyToPlay)) return;
    bool targetMet;
    if (isTimeChallange) {
        // Counted afresh on each call, so a Gem that appears during play also has to be collected.
        diamondsToCollectTimeChallenge_ = World::Current().CountObjectsOfType<Gem>();
        targetMet = diamondsToCollectTimeChallenge_ == 0;
    } else {
        if (!gate) gate = engine::FindObjectOfType<Gate>();
        // The gate is part of the condition: if the target is reached before a gate is found,
        // gateOpened stays false and a later frame tries again.
        targetMet = diamondsCollected >= gemsToFinishClassicAndPlayerChallenge && gate;
    }
    // The target stays met in later frames, so gateOpened limits the opening to one time.
    if (targetMet && !gateOpened) {
        if (gate) gate->OpenGate();
        gateOpened = true;
    }
}

void GameplayManager::FixedUpdate() {
    FinishEnteringGateAfterItsStep();
    ManageTimeSlider();
}

void GameplayManager::ManageEnteringGate() {
    // A dead player enters no gate: one killed in the step they reached it, or before.
    if (enteredGate || isGameOver) return;
    if (!player) player = engine::FindObjectOfType<Player>();
    for (auto* enemy : engine::FindObjectsOfType<Enemy>()) enemy->speed = 0;
    canCountTime_ = false;
    playerCanControl = false;
    enteredGate = true;
    // Reached during a physics step, the gate is entered for good once the step is over: its
    // overlap pass may still kill the player, and then the death is the step's one outcome.
    if (World::Current().InFixedStep()) {
        enteringPending_ = true;
        enteringStep_ = World::Current().fixedStepCount();
    } else {
        FinishEnteringGate();
    }
}

void GameplayManager::FinishEnteringGateAfterItsStep() {
    if (!enteringPending_ || World::Current().fixedStepCount() == enteringStep_) return;
    enteringPending_ = false;
    FinishEnteringGate();
}

void GameplayManager::FinishEnteringGate() {
    const engine::Vec3 where = player ? player->position() : engine::Vec3{};
    if (IsSoundOn()) engine::Audio::PlayClipAtPoint(levelEndSound, where);
    if (player && player->anim) player->anim->SetTrigger("enterGate");
    StartCoroutine(EnteringGateIE());
}

engine::Routine GameplayManager::EnteringGateIE() {
    GameManager& game = GameManager::Instance();
    const bool testDrive = IsTestDrive();
    if (isTimeChallange) {
        const int bonus = int(std::nearbyint(timeToComplete));
        FloatingTextController::CreateFloatingText("TIME BONUS: +" + std::to_string(bonus),
                                                   player ? player->position() : engine::Vec3{},
                                                   engine::Color::FromBytes(0, 255, 0, 255));
        game.AddScore(bonus);
    } else if (!isPlayerChallenge) {
        if (isDebugMode)
            engine::Log::Debug("DEV TIME: TimeElapsedClassic: " +
                               std::to_string(timeElapsedClassic_));
        else if (thisClassicLevelNo_ > 0)
            PlayerPrefsManager::SetBestClassicTime(thisClassicLevelNo_, timeElapsedClassic_);
        // The unlock is stored with the best time, in the same commit: a play left within the
        // second that follows (or a save that fails) keeps both or neither.
        if (const std::optional<int> next = scenes::NextClassicLevel(thisClassicLevelNo_))
            PlayerPrefsManager::SetClassicLevelUnlocked(*next);
    } else if (IsEditorPlayTest()) {
        // A play-test stores and sends nothing.
    } else if (testDrive) {
        if (IsServerBoard()) StartCoroutine(MakePlayerLevelTestedIE());
    } else if (IsServerBoard()) {
        PlayerPrefsManager::SetBestPlayerTime(game.playerChallengeLevelId, timeElapsedClassic_);
        PlayerPrefsManager::SetPlayerLevelCompleted(game.playerChallengeLevelId);
    }

    co_await engine::WaitForSeconds(kGateEndDelay);

    if (isTimeChallange) {
        game.SetLevelNo(game.LevelTimeChallenge() + 1);
        engine::SceneManager::LoadScene(scenes::kTimeChallenge);
    } else if (!isPlayerChallenge) {
        CreateHudObject(leveClassicCompleted);
        // The last level an int can number has no next level to offer.
        if (const std::optional<int> next = scenes::NextClassicLevel(thisClassicLevelNo_))
            nextClassicLevelName_ = scenes::ClassicLevel(*next);
    } else if (IsEditorPlayTest()) {
        if (player) engine::Destroy(player->object());
    } else if (testDrive) {
        game.isTestDrive = false;
        engine::SceneManager::LoadScene(scenes::kGenerator);
    } else {
        CreateHudObject(playerLevelCompleted);
    }
}

void GameplayManager::GameOver() {
    if (IsEditorPlayTest()) return;
    // Killed in the step of entering the gate: the player does not enter it. A death in a later
    // step, while entering, ends the play in game over as well.
    if (enteringPending_ && World::Current().InFixedStep() &&
        World::Current().fixedStepCount() == enteringStep_) {
        enteringPending_ = false;
        enteredGate = false;
    }
    if (!isGameOver) StartCoroutine(ShowGameOverPanelIE());
    isGameOver = true;
}

engine::Routine GameplayManager::ShowGameOverPanelIE() {
    canCountTime_ = false;
    if (IsSoundOn()) {
        if (!player) player = engine::FindObjectOfType<Player>();
        engine::Audio::PlayClipAtPoint(gameOverSound, player ? player->position() : engine::Vec3{});
    }
    co_await engine::WaitForSeconds(kGameOverPanelDelay);
    if (IsTestDrive()) {
        engine::SceneManager::LoadScene(scenes::kGenerator);
    } else {
        CreateHudObject(isPlayerChallenge ? playerLevelGameOver : gameOverPanel);
    }
}

// The heart effect is optional, but the life is taken even if the effect could not be created. The
// count is lowered without a check, so the caller must make sure that a life is left.
void GameplayManager::RemoveExtraLive() {
    if (!player) player = engine::FindObjectOfType<Player>();
    if (auto* effect =
            engine::Instantiate(extraHearthGone, player ? player->position() : engine::Vec3{}))
        engine::Destroy(effect, kHeartGoneLifetime);
    --extraLives_;
}

// The panel is created at once, while the freeze follows from the coroutine after
// kPauseFreezeDelay; until then the play is still running behind it.
void GameplayManager::ShowPausePanel() {
    const engine::Prefab* panel = isPlayerChallenge ? pausePanelPlayerLevel : pausePanel;
    StartCoroutine(PauseGameIE(CreateHudObject(panel)));
}

// The panel is passed as a Ref by value, so the coroutine keeps its own reference across the wait
// and can tell afterwards whether the panel still exists.
engine::Routine GameplayManager::PauseGameIE(engine::Ref<engine::Object> panel) {
    co_await engine::WaitForSeconds(kPauseFreezeDelay);
    // A resume pressed during the delay has closed the panel: the play runs on.
    if (panel) engine::Time::SetTimeScale(0);
}

// The new scale also stretches the scaled waits: at 0.1 the 1.5 seconds before the game-over panel
// take 15 real seconds.
void GameplayManager::TimeSlow() {
    engine::Time::SetTimeScale(0.1f);
}

void GameplayManager::ShowControlsAndHIDWhileTestingInEditor() {
    CreateHudObject(buttonsPanel);
    CreateHudObject(howMuchToCollectText);
    // Done after the panels are created, because a sibling added later would come after the holder
    // again.
    if (auto* holder = World::Current().Find("TestButtonHolder")) holder->SetAsLastSibling();
}

// Finds the objects by name, so these strings must match the names the created HUD objects carry.
// One call removes at most one of each.
void GameplayManager::HideControlsAndHIDWhileTestingInEditor() {
    if (auto* o = World::Current().Find("ButtonsPanel")) engine::Destroy(o);
    if (auto* o = World::Current().Find("HowMuchToCollectText")) engine::Destroy(o);
}

engine::Object* GameplayManager::CreateObject(int objectId, engine::Vec2 position, int specialValue,
                                              bool /*addToStandardList*/, bool /*addToTempList*/) {
    const level::ElementKind* kind = level::ByRecordId(objectId);
    if (!kind) return nullptr;
    const engine::Prefab* prefab = elementTemplates[objectId]
                                       ? elementTemplates[objectId]
                                       : Resources::Load(std::string(kind->templatePath));
    engine::Object* o = engine::Instantiate(prefab, {position.x, position.y, 0});
    // A board laid out element by element (a players' level, the editor) spans what was placed.
    if (o) boardExtent.Include(position);
    if (o && specialValue > 0)
        if (auto* fence = o->GetComponent<Fence>()) fence->diamondsToOpen = specialValue;
    return o;
}

std::string GameplayManager::FloatToTime(float toConvert, const std::string& format) const {
    // The leading :: selects the free function; without it the call would find this member and
    // recurse without end.
    return ::FloatToTime(toConvert, format);
}

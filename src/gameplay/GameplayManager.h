#pragma once
#include <optional>
#include <string>
#include <vector>

#include "board/BoardPlay.h"
#include "level/ElementKinds.h"
#include "level/PlayMode.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class Player;
class Gate;
class OverppingChecker;
namespace engine::ui {
class Slider;
}

// The hub of one play of one board: derives the mode from the scene's name, builds the HUD,
// counts diamonds and play time, opens the gate, handles entering it, game over, extra lives
// and the pause. Exactly one per play scene.
class GameplayManager : public BoardPlay {
public:
    using FoundAs = BoardPlay;

    engine::Ref<Player> player;
    int gemsToFinishClassicAndPlayerChallenge = 0;
    float TimeElapsedClassic() const { return timeElapsedClassic_; }
    bool CanCountTimeClassicAndPlayerChallenge() const { return canCountTime_; }
    engine::Ref<Gate> gate;
    int DiamondsToCollectTimeChallenge() const { return diamondsToCollectTimeChallenge_; }
    bool gateOpened = false;
    engine::Ref<engine::Object> canvas;
    const engine::Prefab* gameOverPanel = nullptr;
    const engine::Prefab* pausePanel = nullptr;
    const engine::Prefab* pausePanelPlayerLevel = nullptr;
    const engine::Prefab* howMuchToCollectText = nullptr;
    const engine::Prefab* pauseButton = nullptr;
    const engine::Prefab* buttonsPanel = nullptr;
    const engine::Prefab* playerLevelGameOver = nullptr;
    engine::Ref<engine::Object> TimeTextGO;
    const engine::Prefab* bombButton = nullptr;
    // Time-challenge board generation: the element templates and the last element of each kind.
    const engine::Prefab* grass = nullptr;
    const engine::Prefab* brick = nullptr;
    const engine::Prefab* wall = nullptr;
    const engine::Prefab* stone = nullptr;
    engine::Ref<engine::Object> grassInst, brickInst, wallInst, stoneInst, diamondInst;
    const engine::Prefab* timeChallengeEnemy = nullptr;
    engine::Ref<engine::Object> timeChallengeEnemyInst;
    engine::Ref<engine::ui::Slider> slider;
    const engine::Prefab* timeSlider = nullptr;
    const engine::Prefab* helpImage = nullptr;
    engine::Ref<engine::Object> helpImageInst;
    // The time-challenge clock: time left, in clock units (one per second at 40 steps/s).
    float timeToComplete = 0;
    const engine::Prefab* leveClassicCompleted = nullptr;
    const engine::Prefab* playerLevelCompleted = nullptr;
    int grassChance = 65, wallChance = 75, stoneChance = 85, boardSize = 0;
    bool isRealPlayerChallengePlay = false;
    bool enteredGate = false;
    const engine::AudioClip* gameOverSound = nullptr;
    const engine::AudioClip* levelEndSound = nullptr;
    int PointsOnThisLevel() const { return pointsOnThisLevel_; }
    bool isPlayerLevelReadyToPlay = false;
    // The board was laid out from a board file: a time challenge plays it as it stands instead
    // of generating one.
    bool isBoardFromFile = false;
    std::vector<engine::Ref<OverppingChecker>> overlapChecker;
    const std::string& NextClassicLevelName() const { return nextClassicLevelName_; }
    int ThisClassicLevelNo() const { return thisClassicLevelNo_; }
    float WorldRecordForThisLevel() const { return worldRecordForThisLevel_; }
    std::string ServerResponse;
    bool isDebugMode = false;
    // Element templates by board record id (1 to 12); index 0 is unused.
    const engine::Prefab* elementTemplates[level::kLastRecordId + 1] = {};
    const engine::Prefab* loadingPanel = nullptr;
    // The extra lives of this run only, used at Start instead of the stored count (a board
    // file's lives line); the stored count is never written from it.
    std::optional<int> extraLivesForThisRun;
    const engine::Prefab* extraHearthGone = nullptr;
    const engine::Prefab* extraLiveHolder = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    int ExtraLives() const override { return extraLives_; }
    void GameOver() override;
    void ManageEnteringGate() override;
    void RemoveExtraLive() override;
    int ScoreTimeChallengeDiamond() override;
    bool IsSoundOn() const override;
    void ShowFloatingText(const std::string& text, engine::Vec3 at, engine::Color colour) override;
    // Sets the four mode flags for a play mode, as the scene's name gives it at creation. The
    // editor's play-test and its stop then toggle isEditorMode alone.
    void SetPlayMode(level::PlayMode mode);
    void ShowPausePanel();
    void CollectDiamond() { ++diamondsCollected; }
    void AddPointsThisLevel(int point) { pointsOnThisLevel_ += point; }
    void SetDiamodsToCompleteClassic(int count) { gemsToFinishClassicAndPlayerChallenge = count; }
    void TimeSlow();
    void ShowControlsAndHIDWhileTestingInEditor();
    void HideControlsAndHIDWhileTestingInEditor();
    engine::Object* CreateObject(int objectId, engine::Vec2 position, int specialValue,
                                 bool addToStandardList, bool addToTempList);
    std::string FloatToTime(float toConvert, const std::string& format) const;
    // The time-challenge clock, run every physics step.
    void ManageTimeSlider();
    // Generates the time-challenge board of a level around the scene's player and gate.
    void PrepareTimeChallengeScene(int level);

private:
    // What entering the gate sets going (its sound, the player's animation, EnteringGateIE),
    // once no death in the step of entering has undone it.
    void FinishEnteringGate();
    void FinishEnteringGateAfterItsStep();
    // Downloads and builds the board of GameManager::playerChallengeLevelId under a loading
    // panel, then its goal; a failed or garbled answer leaves nothing built and shows the
    // connection error with a way out.
    engine::Routine PrepareUserSceneIE();
    void ShowBoardLoadFailure(engine::Object* panel);
    void StartCameraOnThePlayer();
    // Tells the server that the author finished the board in a test drive.
    engine::Routine MakePlayerLevelTestedIE();
    engine::Routine EnteringGateIE();
    engine::Routine ShowGameOverPanelIE();
    engine::Routine PauseGameIE(engine::Ref<engine::Object> panel);
    // The time challenge's part of Awake and of Start.
    void SetUpTimeChallenge();
    void StartTimeChallenge();
    void CreateStandardHud();
    engine::Object* CreateHudObject(const engine::Prefab* prefab);
    void CheckIfLevelFinished();
    void ReportOverlappingCheckers();
    bool IsEditorPlayTest() const { return isPlayerChallenge && !isRealPlayerChallengePlay; }
    // The author plays their own board to have it marked tested.
    bool IsTestDrive() const;
    // A players' level downloaded from the server, whose progress is stored under its id.
    bool IsServerBoard() const;

    float timeElapsedClassic_ = 0;
    bool canCountTime_ = false;
    int diamondsToCollectTimeChallenge_ = 0;
    int pointsOnThisLevel_ = 0;
    std::string nextClassicLevelName_;
    int thisClassicLevelNo_ = 0;
    float worldRecordForThisLevel_ = 0;
    int extraLives_ = 0;
    // The gate was entered during this physics step, which may still kill the player.
    bool enteringPending_ = false;
    long long enteringStep_ = 0;
};

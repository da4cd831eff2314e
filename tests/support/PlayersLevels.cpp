/*
 * Test fixture code that puts players' boards on a real local server and drives the game's scenes
 * against it. The board helpers send the same client requests as the game and block in Answer,
 * which steps the world until each reply arrives, so a later request can rely on the earlier ones.
 * The scene helpers then load a scene and step frames until a condition holds. GameManager, Input,
 * Log, Random and Time are shared by the whole process, so SetUp puts them in a known state before
 * a test uses them.
 */
#include "support/PlayersLevels.h"

#include "gameplay/GameManager.h"
#include "level/BoardText.h"
#include "level/ElementRecords.h"
#include "online/BoardsClient.h"
#include "online/RatingClient.h"
#include "online/ScoresClient.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/GameScenes.h"

void PlayersLevelsTest::SetUp() {
    RealServerTest::SetUp();
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::Input::Reset();
    engine::Random::Seed(1);
    engine::Time::SetTimeScale(1);
    GameManager::Instance().NewGame();
    GameManager::Instance().playerChallengeLevelId = 0;
    GameManager::Instance().isTestDrive = false;
    shell::RegisterGameScenes();
    // Read after the base SetUp, which replaces the preferences; an id taken earlier could belong
    // to the previous store.
    me = PlayerPrefsManager::GetPlayerID();
}

void PlayersLevelsTest::TearDown() {
    GameManager::Instance().playerChallengeLevelId = 0;
    GameManager::Instance().isTestDrive = false;
    engine::Time::SetTimeScale(1);
    engine::Input::Reset();
    RealServerTest::TearDown();
}

int PlayersLevelsTest::SaveBoard(const std::string& boardText, const std::string& uid,
                                 bool publish) {
    std::string error;
    const auto board = level::ReadBoardText(boardText, "test.board", error);
    EXPECT_TRUE(board) << error;
    // EXPECT_TRUE records the failure but carries on, so this return keeps the null board from
    // being dereferenced below.
    if (!board) return 0;
    const auto records = level::ToRecords(*board, error);
    EXPECT_TRUE(records) << error;
    const int id = online::ReadNewBoardId(Answer(online::RequestNewBoardId(uid))).value_or(0);
    EXPECT_GT(id, 0);
    // The save as the editor sends it: the clear, one insert per element in order, the update.
    Answer(online::RequestClearBoardElements(id, uid));
    // If the conversion failed, the fallback is an empty list: no element is inserted, yet the
    // board is still updated and published.
    for (const level::LoadedElements& e : records.value_or(std::vector<level::LoadedElements>{}))
        Answer(online::RequestInsertBoardElement(id, e.block_id, e.posX, e.posY, e.special_value,
                                                 uid));
    Answer(online::RequestUpdateBoardInfo(id, board->goal, uid));
    if (publish) {
        Answer(online::RequestMakePlayerLevelTested(id, uid));
        Answer(online::RequestPublishUserLevel(id, uid));
    }
    return id;
}

void PlayersLevelsTest::Rate(int board, int rating, const std::string& uid) {
    Answer(online::RequestRatePlayerChallengeLevel(board, rating, uid));
}

void PlayersLevelsTest::Finish(int board, const std::string& uid) {
    Answer(online::RequestIncrementPlayerChallengeCompleted(board, uid));
}

online::Values PlayersLevelsTest::OwnBoard(int board, const std::string& uid) {
    for (const online::Values& v : online::ReadUserBoards(Answer(online::RequestUserBoards(uid)))
                                       .value_or(std::vector<online::Values>{}))
        if (v.id == board) return v;
    // An unlisted board fails the test, but the caller still gets a default Values and runs on.
    ADD_FAILURE() << "no board " << board << " of " << uid;
    return {};
}

void PlayersLevelsTest::Load(const std::string& scene) {
    // ASSERT leaves only Load, so the calling test continues after a failed load.
    ASSERT_TRUE(world.LoadSceneNow(scene));
}

void PlayersLevelsTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step();
}

bool PlayersLevelsTest::StepUntil(const std::function<bool()>& condition) {
    return StepUntilAnswered([this] { world.Step(); }, condition);
}

bool PlayersLevelsTest::StepUntilLoaded() {
    // A scene's components start, and show their panels, in its first frame.
    Step();
    // Without the step above, the panel might not exist yet and this would return true at once.
    return StepUntil([this] { return world.Find("LoadingPanel") == nullptr; });
}

bool PlayersLevelsTest::AskedForScene(const std::string& scene) const {
    if (engine::World::SceneExists(scene)) return world.activeSceneName() == scene;
    return engine::Log::Contains("scene not found: " + scene);
}

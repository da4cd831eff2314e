/*
 * Gives each test a world of its own on top of freshly reset global state, with ways to step it,
 * steer the player and look objects up. Log, input, preferences, random seed and game manager
 * outlive a single test, so the constructor resets them before it creates the world. Load then
 * builds the board, and only after that do the lookups find its objects.
 */
#include "support/BoardFixture.h"

#include "board/Player.h"
#include "content/GameContent.h"
#include "content/board/BoardScene.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayManager.h"
#include "level/BoardText.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/PreferencesStore.h"
#include "settings/PlayerPrefsManager.h"

BoardFixture::BoardFixture() {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::Input::Reset();
    // Replaced before SetHelpDone below, so that the flag is written to this test's own store.
    engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
    // As in a headless run: the time challenge's help picture, which freezes a first play of
    // level 1 until it is closed, counts as read.
    PlayerPrefsManager::SetHelpDone();
    engine::Random::Seed(1);
    GameManager::Instance().NewGame();
    GameManager::Instance().isTestDrive = false;
    content::RegisterGameContent();
    world_ = std::make_unique<engine::World>();
}

BoardFixture::~BoardFixture() {
    world_.reset();
    engine::Input::Reset();
}

void BoardFixture::Load(const std::string& boardText, int classicLevelNo) {
    std::string error;
    auto board = level::ReadBoardText(boardText, "test.board", error);
    // A failed ASSERT leaves only Load, not the test that called it, which runs on with no board
    // built.
    ASSERT_TRUE(board) << error;
    ASSERT_TRUE(content::LoadBoardNow(*board, classicLevelNo));
}

void BoardFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step();
}

// The condition is checked before each step and once after the last: a limit of 3 gives up to 3
// steps and 4 checks.
bool BoardFixture::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        world_->Step();
    }
    return condition();
}

GameplayManager* BoardFixture::gm() const {
    return world_->FindObjectOfType<GameplayManager>();
}
Player* BoardFixture::player() const {
    return world_->FindObjectOfType<Player>();
}

std::vector<engine::Object*> BoardFixture::Named(const std::string& name) const {
    // The world owns these objects, so the pointers should not be kept across steps that may
    // destroy them.
    std::vector<engine::Object*> out;
    for (auto& o : world_->objects())
        if (!o->IsDestroyed() && o->name == name) out.push_back(o.get());
    return out;
}

std::vector<engine::Object*> BoardFixture::Tagged(const std::string& tag) const {
    return world_->FindGameObjectsWithTag(tag);
}

engine::Object* BoardFixture::At(const std::string& name, float x, float y) const {
    for (auto* o : Named(name))
        if (o->position() == engine::Vec3(x, y, 0)) return o;
    return nullptr;
}

void BoardFixture::Press(const std::string& d) {
    Player* p = player();
    ASSERT_NE(p, nullptr);
    if (d == "up") p->moveUp();
    if (d == "down") p->moveDown();
    if (d == "left") p->moveLeft();
    if (d == "right") p->moveRight();
}

void BoardFixture::Release(const std::string& d) {
    Player* p = player();
    ASSERT_NE(p, nullptr);
    if (d == "up") p->CancelMoveUp();
    if (d == "down") p->CancelMoveDown();
    if (d == "left") p->CancelMoveLeft();
    if (d == "right") p->CancelMoveRight();
}

// The override fixes the world point, so the screen position 0, 0 does not matter. The release is
// set after the step, and the next one sees it.
void BoardFixture::Tap(float x, float y) {
    engine::Input::SetWorldPointerOverride(x, y);
    engine::Input::SetPointer(0, 0, true);
    Step(1);
    engine::Input::SetPointer(0, 0, false);
    engine::Input::ClearWorldPointerOverride();
}

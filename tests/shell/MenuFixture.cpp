/*
 * Brings the process-wide services (log, input, preferences, adverts, quit request, random source,
 * GameManager) to a known state, then builds a world with the frame services installed. No scene
 * is loaded by the constructor, so a test calls StartMenu first and then drives the world in whole
 * frames through Step, Key and Click.
 */
#include "shell/MenuFixture.h"

#include "gameplay/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/AdvertService.h"
#include "platform/services/AppQuit.h"
#include "platform/services/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "shell/FrameServices.h"
#include "shell/GameScenes.h"

MenuFixture::MenuFixture() {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::Input::Reset();
    engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
    engine::AdvertService::SetCurrent(nullptr);
    engine::ClearQuitRequest();
    engine::Random::Seed(1);
    GameManager::Instance().NewGame();
    shell::RegisterGameScenes();
    world_ = std::make_unique<engine::World>();
    shell::InstallFrameServices(*world_);
}

MenuFixture::~MenuFixture() {
    // The world goes first, while the services its objects may still use are in place.
    world_.reset();
    engine::AdvertService::SetCurrent(nullptr);
    engine::Input::Reset();
}

void MenuFixture::StartMenu() {
    ASSERT_TRUE(world_->LoadSceneNow("00_start"));
    Step();
}

// The old world is destroyed before the next one is built, so the two never overlap. No scene is
// loaded; StartMenu has to follow.
void MenuFixture::Restart() {
    world_.reset();
    world_ = std::make_unique<engine::World>();
    shell::InstallFrameServices(*world_);
}

void MenuFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step();
}

void MenuFixture::Key(engine::Key key) {
    engine::Input::SetKey(key, true);
    Step();
    engine::Input::SetKey(key, false);
    Step();
}

// A failed assertion returns from Click only; the calling test goes on.
void MenuFixture::Click(const std::string& buttonName) {
    engine::Object* o = Find(buttonName);
    ASSERT_NE(o, nullptr) << buttonName;
    auto* button = o->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr) << buttonName;
    button->OnPointerClick();
    Step();
}

engine::Object* MenuFixture::Find(const std::string& name) const {
    // Also finds objects of hidden panels.
    for (auto& o : world_->objects())
        if (!o->IsDestroyed() && o->name == name) return o.get();
    return nullptr;
}

// A missing object counts as not shown, so false does not prove that it exists.
bool MenuFixture::Shown(const std::string& name) const {
    engine::Object* o = Find(name);
    return o && o->ActiveInHierarchy();
}

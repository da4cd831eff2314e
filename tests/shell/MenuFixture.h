#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Input.h"
#include "platform/core/World.h"

// A headless main menu: a fresh world and in-memory preferences store, the game's scenes
// registered, "00_start" loaded.
class MenuFixture : public ::testing::Test {
protected:
    MenuFixture();
    ~MenuFixture() override;

    void StartMenu();
    // A new run of the app on the same saved preferences: a fresh world, so nothing survives.
    void Restart();
    void Step(int frames = 1);
    // Presses and releases a key over two frames.
    void Key(engine::Key key);
    // The button object of that name in the scene, clicked.
    void Click(const std::string& buttonName);
    engine::Object* Find(const std::string& name) const;
    bool Shown(const std::string& name) const;

    engine::World& world() { return *world_; }

private:
    std::unique_ptr<engine::World> world_;
};

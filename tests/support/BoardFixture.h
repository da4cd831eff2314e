#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"

class GameplayManager;
class Player;

// A headless board: parse a board text, build its scene in a fresh world with a fresh
// in-memory preferences store and a fixed seed, then step it and look at what is where.
class BoardFixture : public ::testing::Test {
protected:
    BoardFixture();
    ~BoardFixture() override;

    // Builds the board; fails the test on a parse error. classicLevelNo names "01_level_N".
    void Load(const std::string& boardText, int classicLevelNo = 1);
    void Step(int frames = 1);
    // Steps until the condition holds or the limit is reached; returns whether it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames);

    GameplayManager* gm() const;
    Player* player() const;
    // Living objects with this name (template name: "Stone", "Diamond", ...) or tag.
    std::vector<engine::Object*> Named(const std::string& name) const;
    std::vector<engine::Object*> Tagged(const std::string& tag) const;
    // The living object with this name whose position is exactly the cell (x, y), or null.
    engine::Object* At(const std::string& name, float x, float y) const;
    int Count(const std::string& name) const { return int(Named(name).size()); }

    engine::World& world() { return *world_; }

    // Holds a direction: press and release call the player's move operations.
    void Press(const std::string& direction);
    void Release(const std::string& direction);
    // A press of the primary pointer on a world point, lasting one frame (one step).
    void Tap(float x, float y);

private:
    std::unique_ptr<engine::World> world_;
};

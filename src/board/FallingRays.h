#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "board/BoardRules.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

class Player;

// The rays with which a stone or a diamond looks at the cells around it. The down and side rays
// start just beyond the element's round collider; all of them see whatever the mask lets through.
class FallingRays {
public:
    // Rolling off a round element or a wall goes at half the player's speed: 20 steps per cell.
    static constexpr float kRollSpeed = 0.5f * Motion::playerSpeed;
    // Degrees turned per step while rolling; rolling right turns clockwise (negative).
    static constexpr float kRollTurn = 5;
    // A falling element hits the player it lands on: centres one cell apart, with a little slack.
    static constexpr float kLethalReach = 1.05f;

    FallingRays(const engine::Object& self, float radius, int mask);

    // The first collider in the top part of the cell below, or null.
    engine::Collider* Down() const;
    // The first collider in the near part of the cell beside (side -1 left, +1 right), or null.
    engine::Collider* Side(int side) const;
    // The first collider in the lower half of the cell beside or the top of the cell below that.
    engine::Collider* Diagonal(int side) const;
    // There is room to roll that way: the cell beside is free and the cell below it is free or
    // holds the player.
    bool CanRoll(int side) const;
    // Tests one side for a roll and records the result in canRoll; when the element can roll,
    // it turns for that side and no longer stands.
    void TryRoll(int side, bool& canRoll, float& speedRotation, bool& isStanding) const;
    // A box over every cell the rays look at.
    engine::Aabb LookBox() const;
    // A box over the cells the down ray looks at.
    engine::Aabb DownBox() const;
    // The collision layer's stamp of LookBox: while it holds, every ray gives the answer it
    // gave before.
    uint64_t Stamp() const;

    // The fields of a stone or diamond that the arrival rules below read and write.
    struct State {
        bool& isStanding;
        bool& canRollLeft;
        bool& canRollRight;
        float& speedRotation;
        engine::Vec3& targetPosition;
        float& speed;
    };
    // The decision both take on arriving at a cell centre. Landing on the player after a fall
    // calls hitPlayer (the element decides what it costs); on anything else it stands; it sinks
    // into what sinksInto names, tests a roll off a roll-off element (right first), or, with
    // nothing below, falls at fallSpeed. Returns whether it looked beside the element (for a
    // roll), not only below it.
    bool Arrive(State motion, bool (*sinksInto)(const engine::Object& below), float fallSpeed,
                const std::function<void(Player&)>& hitPlayer) const;
    // Carries out a roll chosen on arrival, unless a push is under way: free on both sides,
    // rolling right wins.
    static void Roll(State motion, bool pushed);

private:
    engine::Collider* Cast(engine::Vec2 origin, engine::Vec2 direction, float length) const;

    const engine::Object& self_;
    float reach_;
    int mask_;
};

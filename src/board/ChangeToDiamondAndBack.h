#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/World.h"

class BoardPlay;

// The magic wall: a stone that sinks to its centre comes out a diamond, a diamond comes out a
// stone, with a sparkle. One conversion at a time: the next waits until a stone or diamond has
// left the wall, or until none overlaps it any more, however they went.
class ChangeToDiamondAndBack : public engine::Component {
public:
    // A conversion has happened, no stone or diamond has left the wall since, and some stone or
    // diamond (the replacement, at least) still overlaps it.
    bool isChanged = false;
    // Where the element being converted was.
    engine::Vec2 spawnPosition;
    engine::Ref<BoardPlay> gameplayManager;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    bool ListensForStay(const engine::Collider& other) const override;
    void OnTriggerExit(engine::Collider& other) override;

    // The nearest whole number, halves going to the even one (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
    static float RoundPosToInt(float val);
    // Something lies at the magic wall's centre (a converted element that could not fall out,
    // or one sinking in): the wall is occupied, and what falls on it stands on it.
    static bool IsOccupied(const engine::Object& magicWall);

private:
    // The stones and diamonds that overlap the wall, the replacement from its spawn on (its
    // overlap is reported a step later). One that is removed or loses its collider raises no
    // exit, so the wall lets go of it when it looks again.
    std::vector<engine::Ref<engine::Object>> holders_;
    void Hold(engine::Object& element);
    void LetGo(const engine::Object& element);
};

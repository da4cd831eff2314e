#pragma once
#include <array>

#include "platform/core/Ref.h"
#include "platform/core/World.h"

class BoardPlay;

// One cell of a 3x3 blast.
struct BlastCell {
    int x = 0, y = 0;
};

// The element of one blast cell: destroys whatever starts to overlap it, except bricks and other
// explosions; it is a lethal hit to the player, who is removed only on dying of it. Also holds
// the pieces of the time-challenge bomb that stones and walls share.
class Explosion : public engine::Component {
public:
    // The blast this cell belongs to: the id of the element that set it off (0 for none). A
    // blast takes at most one life, however many of its cells the player touches.
    unsigned long long blast = 0;

    void OnTriggerEnter(engine::Collider& other) override;

    // A bomb's explosions come this long after the tap.
    static constexpr float kBombDelay = 0.1f;
    // An explosion is seen for this long.
    static constexpr float kLifetime = 0.4f;

    // The nine cells around a blast position: centred on the cell found by truncating each
    // coordinate toward zero, column by column from the left, each column from the bottom.
    static std::array<BlastCell, 9> BlastCells(engine::Vec3 position);
    // Spawns one cell of the blast that the element with the given id set off, removed once its
    // time is up.
    static engine::Object* Spawn(const engine::Prefab* explosion, engine::Vec2 cell,
                                 unsigned long long blast);
    // Fires the armed time-challenge bomb at a stone or a wall: disarms it, removes its button,
    // and the nine cells around the target explode a moment later in routines of the target.
    // Nothing happens, and false is returned, outside the time challenge or while not armed.
    static bool FireArmedBomb(engine::Component& target, const engine::Ref<BoardPlay>& play);
    // A press of the pointer on a stone or a wall in this frame fires the armed bomb at it.
    static void TapToFireBomb(engine::Component& tapped, const engine::Ref<BoardPlay>& play);
    // One cell of a bomb blast: an explosion whose collider stays on for its whole life.
    static engine::Routine ExplosionIE(engine::Ref<BoardPlay> play, int x, int y,
                                       unsigned long long blast);
};

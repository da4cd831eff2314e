#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class BoardPlay;
class Player;

// Lava: keeps spreading into free neighbouring cells (and the player's) within the board,
// never shares a cell with anything but the player, hits the player who walks into it and turns
// into a diamond when a diamond rests on it or falls into it.
class Lava : public engine::Component {
public:
    const engine::Prefab* diamondTemplate = nullptr;
    const engine::Prefab* lavaTemplate = nullptr;
    // The neighbour cell being examined by the spreading pass.
    engine::Vec2 checkedPosition;
    engine::Ref<BoardPlay> gameplayManager;

    // The lava's own collider, kept by its object for the object's whole life.
    engine::Collider* myCollider() const { return gameObject().collider(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    bool ListensForStay(const engine::Collider& other) const override;

    // Looks at the four neighbours every 1.5 s, for the lava's whole life.
    engine::Routine CheckFreeSpaceInEnviromentIE();
    // New lava in the cell 1.5 s later, whatever the cell holds by then.
    engine::Routine CreateDiamondIE(engine::Vec2 pos);
    // Removes this lava when another element (not the player) lies at its centre.
    void CheckOverlapping();

private:
    // One look at the four neighbours, spreading into those it may.
    void SpreadPass();
    // New lava may go there: a cell of the board, not the gate's, free or holding only the
    // player, and not about to be filled by some living lava.
    // takenStamp keeps the collision layer's stamp of the cell if this look found it taken,
    // else kNoStamp.
    bool MaySpreadTo(engine::Vec2 cell, uint64_t& takenStamp) const;
    // Within the board extent given by the gameplay manager (anywhere without one).
    bool IsInBoard(engine::Vec2 cell) const;
    void ForgetPendingSpawn(engine::Vec2 cell);
    // Cells this lava's waiting spawns will fill.
    std::vector<engine::Vec2> pendingSpawns_;
    // No collision layer stamp has this value.
    static constexpr uint64_t kNoStamp = ~uint64_t(0);
    // The collision layer's stamp of the centre when CheckOverlapping last looked.
    uint64_t checkedStamp_ = kNoStamp;
    // Per neighbour (in the spreading pass's order), the stamp of its cell when the last pass
    // found it taken, or kNoStamp.
    uint64_t takenStamps_[4] = {kNoStamp, kNoStamp, kNoStamp, kNoStamp};
    // The stamp of the cells around the lava at the last spreading pass. Cell stamps only grow,
    // so while it holds no neighbour's stamp changed, and one found taken then is taken still.
    uint64_t aroundStamp_ = kNoStamp;
};

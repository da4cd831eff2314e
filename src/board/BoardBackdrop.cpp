/*
 * Copies the play's board extent to the backdrop's hole each frame, after the updates, so growth
 * in that frame already counts.
 */
#include "board/BoardBackdrop.h"

#include "board/BoardPlay.h"
#include "platform/core/Backdrop.h"

void BoardBackdrop::Awake() {
    gameplayManager = engine::FindObjectOfType<BoardPlay>();
    backdrop = gameObject().GetComponent<engine::Backdrop>();
}

void BoardBackdrop::LateUpdate() {
    if (!backdrop) return;
    if (!gameplayManager) gameplayManager = engine::FindObjectOfType<BoardPlay>();
    // Without a play the default extent is empty (maxX -1 < minX 0), which disables the backdrop.
    const BoardExtent extent = gameplayManager ? gameplayManager->boardExtent : BoardExtent{};
    backdrop->SetEnabled(!extent.IsEmpty());
    backdrop->holeMinX = extent.minX;
    backdrop->holeMinY = extent.minY;
    backdrop->holeMaxX = extent.maxX;
    backdrop->holeMaxY = extent.maxY;
}

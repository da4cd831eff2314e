#include "board/GemStatic.h"

#include "board/BoardPlay.h"
#include "board/BoardRules.h"
#include "board/Player.h"
#include "platform/core/Audio.h"
#include "platform/physics/Collider.h"

void GemStatic::Awake() {
    myCollider = gameObject().collider();
    gameplayManager = engine::FindObjectOfType<BoardPlay>();
    player = engine::FindObjectOfType<Player>();
}

void GemStatic::OnTriggerStay(engine::Collider& other) {
    const engine::Object& o = other.gameObject();
    if (!gameplayManager || o.tag != tags::kPlayer ||
        !IsWithin(engine::Vec3::Distance(position(), o.position()), kContactDistance))
        return;
    if (gameplayManager->IsSoundOn())
        engine::Audio::PlayClipAtPoint(gameplayManager->collectDiamondSound, position());
    engine::Destroy(object());
    ++gameplayManager->diamondsCollected;
}

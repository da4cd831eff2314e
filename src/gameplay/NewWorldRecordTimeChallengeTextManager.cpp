/*
 * Reads the server's answer once, at Start, so an answer that arrives later leaves the note
 * hidden.
 */
#include "gameplay/NewWorldRecordTimeChallengeTextManager.h"

#include "gameplay/GameplayManager.h"
#include "gameplay/TextPulse.h"

void NewWorldRecordTimeChallengeTextManager::Start() {
    auto* gm = engine::FindObjectOfType<GameplayManager>();
    const bool record = gm && gm->ServerResponse == "NEW RECORD";
    gameObject().SetActive(record);
    if (!record) return;
    if (auto* pulse = gameObject().GetComponent<TextPulse>()) pulse->Play();
}

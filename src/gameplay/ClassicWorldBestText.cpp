#include "gameplay/ClassicWorldBestText.h"

#include "gameplay/GameplayManager.h"
#include "settings/Constans.h"

namespace {
// The world record value that says it could not be fetched.
constexpr float kRecordUnavailable = -1;
}  // namespace

void ClassicWorldBestText::Awake() {
    gameplayManager = engine::FindObjectOfType<GameplayManager>();
    text = gameObject().GetComponent<engine::ui::UiText>();
}

void ClassicWorldBestText::Start() {
    if (!gameplayManager || !text) return;
    const float record = gameplayManager->WorldRecordForThisLevel();
    // 0 is "no record known": a line reading "World record: 0:00.000" would mislead.
    if (record == 0) {
        gameObject().SetActive(false);
        return;
    }
    const std::string label = Constans::GetTranslation("world_record") + ": ";
    text->text = record == kRecordUnavailable
                     ? label + "-- " + Constans::GetTranslation("no_internet_connection") + " --"
                     : label + gameplayManager->FloatToTime(record, "0:00.000");
}

/*
 * Turns a click on its button, or a direct call, into the destruction of the parent object.
 */
#include "shell/ranking/CloseRankingPanel.h"

void CloseRankingPanel::Awake() {
    button = gameObject().GetComponent<engine::ui::Button>();
}

void CloseRankingPanel::Start() {
    if (button) button->onClick.AddListener([this] { Close(); });
}

void CloseRankingPanel::Close() {
    if (engine::Object* panel = gameObject().parent()) engine::Destroy(panel);
}

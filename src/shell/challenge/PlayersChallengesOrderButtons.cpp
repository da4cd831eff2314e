/*
 * Connects a button to the list: a click repopulates it in the button's order, and each frame the
 * button takes its colour from the order the list reports. The colour therefore also follows
 * changes made elsewhere.
 */
#include "shell/challenge/PlayersChallengesOrderButtons.h"

#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "shell/challenge/PopulateUserLevelsHolder.h"

void PlayersChallengesOrderButtons::Awake() {
    list = engine::FindObjectOfType<PopulateUserLevelsHolder>();
}

void PlayersChallengesOrderButtons::Start() {
    if (auto* button = gameObject().GetComponent<engine::ui::Button>())
        button->onClick.AddListener([this] { Order(); });
}

void PlayersChallengesOrderButtons::Update() {
    if (auto* image = gameObject().GetComponent<engine::ui::UiImage>())
        image->color = list && list->ShownOrder() == orderBy ? shownColor : otherColor;
}

void PlayersChallengesOrderButtons::Order() {
    // Looks again if Awake found no list.
    if (!list) list = engine::FindObjectOfType<PopulateUserLevelsHolder>();
    if (list) list->Populate(0, orderBy);
}

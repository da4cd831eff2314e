/*
 * Passes a click on to the panel's ranking and reads its current level back in Update, so the
 * buttons need not know of each other.
 */
#include "shell/ranking/ShowRankingForLevel.h"

void ShowRankingForLevel::Awake() {
    button = gameObject().GetComponent<engine::ui::Button>();
    top100ranking = engine::FindObjectOfType<::top100ranking>();
    shadow = gameObject().GetComponent<engine::ui::Shadow>();
    buttonImage = gameObject().GetComponent<engine::ui::UiImage>();
    // Kept once as the base colour, since Update rewrites the image from it.
    if (buttonImage) buttonColor = buttonImage->color;
}

void ShowRankingForLevel::Start() {
    if (button)
        button->onClick.AddListener([this] {
            if (!top100ranking) top100ranking = engine::FindObjectOfType<::top100ranking>();
            if (top100ranking) top100ranking->GetRanking(levelNo);
        });
}

void ShowRankingForLevel::Update() {
    if (levelNoText) {
        levelNoText->text = std::to_string(levelNo);
        levelNoText->SetEnabled(true);
    }
    // GetRanking sets the level before its request is answered, so the button changes at once.
    const bool chosen = top100ranking && top100ranking->LevelNo() == levelNo;
    if (shadow) shadow->SetEnabled(!chosen);
    if (buttonImage) {
        buttonImage->color = buttonColor;
        buttonImage->color.a = chosen ? kChosenAlpha : 1;
    }
}

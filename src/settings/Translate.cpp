/*
 * Fills a label with its translated text when the component starts.
 */
#include "settings/Translate.h"

#include "settings/Constans.h"

void Translate::Start() {
    text = gameObject().GetComponent<engine::ui::UiText>();
    // The text is looked up once per Start, so a language chosen later does not change this label
    // by itself. An object without a UiText is left alone, and an unknown key empties the label.
    if (text) text->text = Constans::GetTranslation(translateKey);
}

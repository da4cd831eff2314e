/*
 * Builds a ranking plate with a name field beneath it, and a separate row of star buttons.
 * RankingColumn creates the plate, puts the chosen Label component on its text, gives that
 * component the empty-list hint and passes it on to NameField. NameField links the two both ways:
 * the label holds the field object, and the save button's callback calls the label's Refresh.
 */
#include "content/prefabs/RankingParts.h"

#include "content/ui/UiParts.h"
#include "gameplay/GetPlayerLevelRankingScores.h"
#include "gameplay/GetRankingScores.h"
#include "gameplay/RateLevelHolder.h"
#include "online/SaveNameButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "settings/Translate.h"

namespace content {
namespace {

namespace eui = engine::ui;
namespace colors = ui::colors;

// Eleven rows (the player's and five on each side) fit the plate.
constexpr float kRowSize = 32;
// In the ranking text, the offset of -12 and the size reduction of 48 by 24 leave 12 units free on
// the left, 36 on the right, and 12 above and below.
constexpr float kPad = 12;
constexpr float kFieldHeight = 80;
constexpr float kFieldGap = 14;
constexpr float kSaveWidth = 290;
const engine::Color kPlate = engine::Color::FromBytes(20, 15, 12, 235);

// The name field and its save button, under the plate; saving shows the ranking again.
void NameField(engine::Object* box, const eui::Layout& plate, RankingLabel* label) {
    // Field, gap and button together span the plate's width. For a plate 800 wide the field is 800
    // - 290 - 14 = 496 wide with its centre 152 to the left, so it covers -400 to 96 and the
    // button 110 to 400. The plate must be anchored at a single point, or size.x is not its width.
    const float width = plate.size.x;
    const eui::Layout at =
        eui::Layout::At(plate.anchorMin,
                        {plate.position.x - kSaveWidth / 2 - kFieldGap / 2,
                         plate.position.y - plate.size.y / 2 - kFieldGap - kFieldHeight / 2},
                        {width - kSaveWidth - kFieldGap, kFieldHeight});
    eui::InputField* field = eui::CreateInputField(box, "EnterNameField", "", at);
    field->characterLimit = SaveNameButton::kNameLimit;
    field->placeholder->gameObject().AddComponent<Translate>()->translateKey = "change_name";
    field->placeholder->fontSize = field->textComponent->fontSize = 34;
    // The save button sits in the field it saves, to its right.
    eui::Button* save = ui::PanelButton(
        &field->gameObject(), "SaveButton", "SAVE", "UI/Play", nullptr,
        eui::Layout::At({1, 0.5f}, {kFieldGap + kSaveWidth / 2, 0}, {kSaveWidth, kFieldHeight}),
        false);
    auto* saver = save->gameObject().AddComponent<SaveNameButton>();
    saver->closeChangeNamePanel = [label] { label->Refresh(); };
    label->EnterNameField = &field->gameObject();
    // Hiding the field hides its child save button too; the label keeps the reference through
    // which it can be shown.
    field->gameObject().SetActive(false);
}

}  // namespace

template <class Label>
Label* RankingColumn(engine::Object* box, const eui::Layout& at) {
    engine::Object* plate = eui::CreatePanel(box, "RankingPlace", at, kPlate);
    plate->GetComponent<eui::UiImage>()->raycastTarget = false;
    // More room on the right: a row shrunk to fit comes out a little wider than worked out.
    eui::UiText* text = ui::Label(plate, "RankingText", "", kRowSize,
                                  {.anchorMin = {0, 0},
                                   .anchorMax = {1, 1},
                                   .position = {-kPad, 0},
                                   .size = {-4 * kPad, -2 * kPad}});
    text->horizontal = eui::HorizontalAlign::Left;
    text->vertical = eui::VerticalAlign::Top;
    // A row a line: a long name makes the rows smaller instead of breaking one.
    text->wordWrap = false;
    text->shrinkToFit = true;
    auto* label = text->gameObject().AddComponent<Label>();
    eui::UiText* hint =
        ui::TranslatedLabel(plate, "EmptyListHint", "no_entries_yet", 36, eui::Layout::Stretch());
    hint->color = colors::kDimText;
    hint->gameObject().SetActive(false);
    label->emptyListHint = &hint->gameObject();
    NameField(box, at, label);
    return label;
}

// The template's body is visible only in this source file, so a label class used from another one
// needs an instantiation here or the link fails.
template GetRankingScores* RankingColumn<GetRankingScores>(engine::Object*, const eui::Layout&);
template GetPlayerLevelRankingScores* RankingColumn<GetPlayerLevelRankingScores>(
    engine::Object*, const eui::Layout&);

void RatingRow(engine::Object* box, const eui::Layout& at) {
    constexpr float kStar = 96, kPitch = 116, kHeading = 56;
    engine::Object* row = eui::CreateUiObject(box, "RateLevelHolder", at);
    ui::TranslatedLabel(row, "Heading", "rate_level", 44,
                        eui::Layout::At({0.5f, 1}, {0, -kHeading / 2}, {at.size.x, kHeading}));
    auto* holder = row->AddComponent<RateLevelHolder>();
    // With five stars the offsets from the centre run -232, -116, 0, 116, 232. rateStars is filled
    // from left to right, so index i holds the object named "RateStar" plus i + 1.
    for (int i = 0; i < RateLevelHolder::kStars; ++i) {
        eui::Button* star = eui::CreateButton(
            row, "RateStar" + std::to_string(i + 1), "", nullptr,
            eui::Layout::At({0.5f, 0},
                            {(i - (RateLevelHolder::kStars - 1) / 2.0f) * kPitch, kStar / 2},
                            {kStar, kStar}));
        auto* image = star->gameObject().GetComponent<eui::UiImage>();
        image->sprite = "UI/Star";
        image->color = holder->colorWhite;
        holder->rateStars.emplace_back(&star->gameObject());
    }
}

}  // namespace content

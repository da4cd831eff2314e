/*
 * Builds the level editor's panels in code and registers them as templates by path: two that ask
 * for a diamond count, one that lists the player's own levels, and the row used in that list.
 * Shared helpers lay out the common parts, and their template parameters name the component that
 * goes on a button. The levels panel creates its confirmation boxes up front as children and hands
 * their root objects to MenuPanelChooseLevelToEdit, while GetThisPlayerLevels receives the row
 * template.
 */
#include "content/prefabs/EditorPrefabs.h"

#include "content/ui/UiParts.h"
#include "editor/LevelGeneratorManager.h"
#include "editor/mylevels/GetThisPlayerLevels.h"
#include "editor/mylevels/MenuPanelChooseLevelToEdit.h"
#include "editor/mylevels/PanelButtons.h"
#include "editor/mylevels/RowButtons.h"
#include "editor/panels/DiamondCountField.h"
#include "editor/panels/SetDiamondsOpenGate.h"
#include "editor/panels/SetDiamondsToFinishLevel.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;
namespace eui = engine::ui;
namespace colors = ui::colors;
using ui::Row;

constexpr float kTitleSize = 64;
constexpr float kButtonHeight = ui::kPanelButtonHeight;
// The publish button's own colour, which a board not yet public greys out.
const engine::Color kPublicBlue = engine::Color::FromBytes(86, 150, 236);
const engine::Color kTestDriveYellow = engine::Color::FromBytes(250, 206, 64);
const engine::Color kDeleteRed = engine::Color::FromBytes(226, 110, 96);

// Passes a null callback, so the button's action is left to the Marker component added to the same
// object.
template <class Marker>
eui::Button* Bound(Object* box, const std::string& name, const std::string& key,
                   const std::string& icon, const eui::Layout& at, bool isDefault) {
    eui::Button* button = ui::PanelButton(box, name, key, icon, nullptr, at, isDefault);
    button->gameObject().AddComponent<Marker>();
    return button;
}

// --- The two count panels: a title, a number field, and the confirm button inside the field
// (so the field is the button's nearest field above, and the panel its third ancestor).

template <class Confirm>
void BuildCountPanel(Object& o, const std::string& titleKey) {
    Object* box = ui::PanelRoot(o, {1000, 500});
    eui::UiText* title = ui::TranslatedLabel(box, "Title", titleKey, 56, Row(36, {920, 150}));
    title->lineSpacing = 1.05f;
    eui::InputField* field = eui::CreateInputField(box, "Field", "", Row(210, {260, 110}));
    field->contentType = eui::ContentType::IntegerNumber;
    field->characterLimit = diamond_count::kCharacterLimit;
    field->replaceOnFocus = true;
    for (eui::UiText* text : {field->textComponent.get(), field->placeholder.get()}) {
        text->fontSize = 64;
        text->horizontal = eui::HorizontalAlign::Center;
    }
    // Anchored to the middle of the field's bottom edge. With a centred pivot, going down by half
    // the button's height plus 34 leaves a gap of 34 units between the two.
    eui::Button* set = ui::PanelButton(
        &field->gameObject(), "SetButton", "set", "UI/Check", nullptr,
        eui::Layout::At({0.5f, 0}, {0, -34 - kButtonHeight / 2}, {420, kButtonHeight}), true);
    set->gameObject().AddComponent<Confirm>();
    // Enter confirms; there is no cancel.
    o.AddComponent<eui::FocusScope>()->defaultButton = set;
}

void BuildFenceInputPanel(Object& o) {
    BuildCountPanel<SetDiamondsOpenGate>(o, "how_many_diamonds");
}

void BuildGateInputPanel(Object& o) {
    BuildCountPanel<SetDiamondsToFinishLevel>(o, "how_many_diamonds_gate");
}

// --- One row of the my levels panel: the board's text and state, and its four buttons.

void BuildRow(Object& o) {
    o.layer = engine::Layers::UI;
    // The anchors stretch the row across its parent's width, so a width of -20 means 20 units
    // narrower than the parent, not a negative size. Anchors and pivot are all at the top, so the
    // row's height extends downwards from there.
    eui::Layout{.anchorMin = {0, 1},
                .anchorMax = {1, 1},
                .pivot = {0.5f, 1},
                .size = {-20, GetThisPlayerLevels::kRowHeight}}
        .ApplyTo(*o.AddComponent<eui::RectTransform>());
    o.AddComponent<eui::UiImage>()->color = engine::Color::FromBytes(56, 46, 40, 235);
    // The text takes the upper 65 percent of the row and the status the lower 35, both within the
    // left 55 percent; the buttons are placed from the right edge. The -40 trims each label's
    // width within its anchors.
    eui::UiText* text = ui::Label(
        &o, "Text", "", 40, {.anchorMin = {0, 0.35f}, .anchorMax = {0.55f, 1}, .size = {-40, 0}});
    text->horizontal = eui::HorizontalAlign::Left;
    text->lineSpacing = 1.05f;
    eui::UiText* status = ui::Label(
        &o, "Status", "", 32, {.anchorMin = {0, 0}, .anchorMax = {0.55f, 0.35f}, .size = {-40, 0}});
    status->horizontal = eui::HorizontalAlign::Left;
    status->color = colors::kDimText;
    // A long status stays on one line and shrinks to fit instead of wrapping out of its narrow
    // strip.
    status->wordWrap = false;
    status->shrinkToFit = true;

    constexpr Vec2 kButton{150, 110};
    constexpr float kGap = 22;
    // Counts places from the right, with 0 the rightmost. Each step is 172 units (150 wide plus a
    // gap of 22), so places 0 to 3 lie at -105, -277, -449 and -621 from the row's right edge.
    const auto at = [&](int fromRight) {
        return eui::Layout::At(
            {1, 0.5f}, {-30 - kButton.x / 2 - float(fromRight) * (kButton.x + kGap), 0}, kButton);
    };
    eui::Button* edit = ui::PanelButton(&o, "EditButton", "", "UI/Edit", nullptr, at(3), true);
    edit->gameObject().AddComponent<EditPlayerBoardButton>();
    eui::Button* drive =
        ui::PanelButton(&o, "TestDriveButton", "", "UI/Play", nullptr, at(2), false);
    drive->gameObject().GetComponent<eui::UiImage>()->color = kTestDriveYellow;
    drive->gameObject().AddComponent<UserPlayHisLevelButton>();
    eui::Button* publish =
        ui::PanelButton(&o, "PublishButton", "", "UI/Public", nullptr, at(1), false);
    publish->gameObject().GetComponent<eui::UiImage>()->color = kPublicBlue;
    // Once public the button cannot be pressed, but it keeps its colour: blue says public.
    publish->disabledColor = {1, 1, 1, 1};
    publish->gameObject().AddComponent<PublicPlayerBoardButton>();
    eui::Button* remove =
        ui::PanelButton(&o, "DeleteButton", "", "UI/Delete", nullptr, at(0), false);
    remove->gameObject().GetComponent<eui::UiImage>()->color = kDeleteRed;
    remove->gameObject().AddComponent<DeletePlayerBoardButton>();
}

// --- The my levels panel.

// A confirmation box over the panel: title, explanation and two buttons (or one).
struct Confirmation {
    // The outer object: PanelKeys is given this one, and the levels panel keeps it as its handle
    // to the whole confirmation. Texts and buttons go into box instead.
    Object* root;
    Object* box;
};

Confirmation ChildPanel(Object* parent, const std::string& name, const std::string& titleKey,
                        const std::string& textKey) {
    Object* root = eui::CreateUiObject(parent, name);
    Object* box = ui::PanelFrame(*root, {1200, 600});
    ui::TranslatedLabel(box, "Title", titleKey, kTitleSize, Row(40, {1100, 90}));
    eui::UiText* text = ui::TranslatedLabel(box, "Text", textKey, 42, Row(150, {1080, 260}));
    text->lineSpacing = 1.1f;
    return {root, box};
}

// Builds a confirmation with exactly one default button, chosen by yesIsDefault, and returns its
// root. The No button is the last argument of PanelKeys either way. Deleting passes false, so No
// is the default there; publishing and inviting pass true.
template <class Yes, class No>
Object* TwoButtonPanel(Object* parent, const std::string& name, const std::string& titleKey,
                       const std::string& textKey, const std::string& yesKey,
                       const std::string& yesIcon, const std::string& noKey, bool yesIsDefault) {
    const Confirmation c = ChildPanel(parent, name, titleKey, textKey);
    eui::Button* yes =
        Bound<Yes>(c.box, "YesButton", yesKey, yesIcon, ui::BottomButton(0, 2, 480), yesIsDefault);
    eui::Button* no =
        Bound<No>(c.box, "NoButton", noKey, "UI/Cross", ui::BottomButton(1, 2, 480), !yesIsDefault);
    ui::PanelKeys(*c.root, yesIsDefault ? yes : no, no);
    return c.root;
}

void BuildMenuPanelChooseLevelToEdit(Object& o) {
    Object* box = ui::PanelRoot(o, {1680, 940});
    auto* panel = o.AddComponent<MenuPanelChooseLevelToEdit>();
    ui::TranslatedLabel(box, "Title", "your_ideas", kTitleSize + 10, Row(24, {1500, 90}));

    eui::ScrollList* list = eui::CreateScrollList(box, "List", 0, Row(130, {1600, 610}));
    auto* rows = list->content->gameObject().AddComponent<GetThisPlayerLevels>();
    rows->UserLevelsHolderEditDelete =
        engine::Resources::Load("Prefabs/UserLevelsHolderEditDelete");
    // Starts empty and shares the list's area: it is placed at 300, while the list runs from 130
    // to 740. GetThisPlayerLevels gets it through rows->note.
    eui::UiText* note = ui::Label(box, "Note", "", 44, Row(300, {1400, 200}));
    note->color = colors::kDimText;
    rows->note = note;

    // The list starts at 130 and is 610 high, so it ends at 740 and this line at 748 sits just
    // below it.
    eui::UiText* copied =
        ui::TranslatedLabel(box, "CopiedNote", "copied_to_clipboard", 36, Row(748, {1500, 44}));
    copied->color = colors::kGold;
    panel->copiedNote = &copied->gameObject();

    // Four buttons of 380 take 1520 of the box's 1680 units, leaving 160 for gaps and margins; a
    // wider button or a fifth one needs this worked out again.
    constexpr float kWidth = 380;
    eui::Button* create = Bound<CreateNewLevelButton>(
        box, "CreateNewLevelButton", "create_new", "UI/Plus", ui::BottomButton(0, 4, kWidth), true);
    Bound<InviteFriendToPlayYourLevel>(box, "InviteButton", "infvite_friend_to_play", "UI/Share",
                                       ui::BottomButton(1, 4, kWidth), false);
    Bound<ExitChooseLevelToEditToPlayerChallnges>(box, "ExitButton", "exit", "UI/Exit",
                                                  ui::BottomButton(2, 4, kWidth), false);
    // Unlike its neighbours, this button carries its own callback. It looks the manager up when
    // pressed, not while the panel is built, and does nothing if there is none.
    eui::Button* home = ui::PanelButton(
        box, "MainMenuButton", "main_menu", "UI/Home",
        [] {
            if (auto* editor = engine::FindObjectOfType<LevelGeneratorManager>())
                editor->BackToMain();
        },
        ui::BottomButton(3, 4, kWidth), false);
    ui::PanelKeys(o, create, home);

    panel->deleteLevelConfirmPanel =
        TwoButtonPanel<ConfirmDeletePanelYesButton, ConfirmDeletePanelNoButton>(
            &o, "DeleteConfirmPanel", "delete_level", "cannot_undone", "yes", "UI/Delete", "no",
            false);
    panel->publishLevelConfirmPanel =
        TwoButtonPanel<ConfirmMakePublicButton, CancelMakePublicButton>(
            &o, "PublishConfirmPanel", "make_public", "make_public_desc", "yes", "UI/Check", "no",
            true);
    panel->invitationPanel = TwoButtonPanel<SendInvitationButton, CancelSendInvitation>(
        &o, "InvitationPanel", "infvite_friend_to_play", "send_inv_desc", "send", "UI/Share",
        "cancel", true);
    const Confirmation mustTest = ChildPanel(&o, "MustTestPanel", "not_tested", "not_tested_desc");
    // With a single button, the same one fills both button arguments of PanelKeys.
    eui::Button* close = Bound<HideYouMustTestPanelButton>(
        mustTest.box, "CloseButton", "close", "UI/Check", ui::BottomButton(0, 1, 480), true);
    ui::PanelKeys(*mustTest.root, close, close);
    panel->youMustTestPanel = mustTest.root;
}

}  // namespace

// BuildMenuPanelChooseLevelToEdit loads the row template by the path given here, so the two
// strings must stay the same and the row must be registered before that panel is built.
void RegisterEditorPrefabs() {
    using engine::Resources;
    Resources::Register("Prefabs/FenceInputPanel", BuildFenceInputPanel);
    Resources::Register("Prefabs/GateInputPanel", BuildGateInputPanel);
    Resources::Register("Prefabs/UserLevelsHolderEditDelete", BuildRow);
    Resources::Register("Prefabs/MenuPanelChooseLevelToEdit", BuildMenuPanelChooseLevelToEdit);
}

}  // namespace content

/*
 * Builds the panels of the main menu as trees of UI objects and wires their controls to
 * MainMenuManager or to components added on the spot. Panels with a title and a close button come
 * from Panel and put their content into Body(panel); the rate and quit questions make their own
 * frame and focus scope, and are left through their answers or the back key. Each builder returns
 * the panel's root, which the caller may hand to the menu. The click handlers keep the raw menu
 * pointer, so the menu must live as long as the buttons can be pressed.
 */
#include "shell/menu/MenuPanels.h"

#include "content/scenes/ClassicLevelScenes.h"
#include "content/ui/UiParts.h"
#include "online/NameFilterHint.h"
#include "online/SaveNameButton.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "settings/LanguageDetect.h"
#include "shell/IntemToPopupateScrollView.h"
#include "shell/MainMenuManager.h"
#include "shell/MenuControlsManager.h"
#include "shell/OptionsLangManager.h"
#include "shell/RatePanelManager.h"
#include "shell/SetMusicState.h"
#include "shell/SetSoundState.h"
#include "shell/menu/MenuParts.h"
#include "shell/menu/RankingPanels.h"

namespace shell::menu {
namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

namespace {

const Color kSmallText = content::ui::colors::kDimText;

// A strip across the parent's whole width, placed by its distance from the parent's top edge. The
// pivot is on the strip's own top, so Row(200, 60) covers 200 to 260 units below that edge;
// callers pass top as a positive number.
ui::Layout Row(float top, float height) {
    return {.anchorMin = {0, 1},
            .anchorMax = {1, 1},
            .pivot = {0.5f, 1},
            .position = {0, -top},
            .size = {0, height}};
}

// A layout button: a small dark screen with the move buttons drawn where that layout puts them.
void LayoutButton(engine::Object* parent, int type, float x) {
    // The button gets neither a caption nor a click handler; the number of its layout goes to the
    // MenuControlsManager added below.
    ui::Button* b = ui::CreateButton(parent, "Controls" + std::to_string(type), "", nullptr,
                                     ui::Layout::At({0.5f, 1}, {x, -350}, {260, 150}));
    b->gameObject().AddComponent<MenuControlsManager>()->type = type;
    engine::Object* screen = ui::CreatePanel(&b->gameObject(), "Screen", ui::Layout::Stretch(14),
                                             Color::FromBytes(30, 24, 20));
    // Puts a block of arrows in the small screen, half way up and centred at the fraction ax of
    // its width.
    auto glyphs = [screen](const char* name, const char* text, float ax) {
        ui::UiText* t =
            ui::CreateText(screen, name, text, 26, ui::Layout::At({ax, 0.5f}, {}, {110, 110}));
        t->horizontal = ui::HorizontalAlign::Center;
        t->vertical = ui::VerticalAlign::Middle;
        t->richText = false;
    };
    // Console: left and right on one side, up and down on the other; left/right: a cross.
    if (type == 0) {
        glyphs("Sideways", "\u2190 \u2192", 0.25f);
        glyphs("Upways", "\u2191\n\u2193", 0.78f);
    } else {
        // Type 1 has the cross at a quarter of the width, the remaining type 2 at three quarters.
        glyphs("Cross", "\u2191\n\u2190  \u2192\n\u2193", type == 1 ? 0.25f : 0.75f);
    }
}

}  // namespace

engine::Object* ClassicLevelPanel(engine::Object* canvas, MainMenuManager* menu) {
    engine::Object* panel = Panel(canvas, "ClassicLevelPanel", "select_level", {1560, 1010},
                                  [menu] { menu->CloseClassicLevelPanel(); });
    engine::Object* body = Body(panel);
    const int levels = content::ClassicLevelCount();
    // The list is 140 units shorter than the body and moved up by half of that, so its top stays
    // at the body's top and the whole 140 is left free below for the note and the rate button.
    ui::ScrollList* list = ui::CreateScrollList(
        body, "Levels", IntemToPopupateScrollView::ContentHeight(levels),
        {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, 70}, .size = {0, -140}});
    list->gameObject().AddComponent<ui::UiImage>()->color = Color::FromBytes(24, 18, 14);
    // The filler sits on the scrolled content, not on the list. It gets the same level count that
    // set the content's height above; with two different counts the tiles and the scroll range
    // would not match.
    auto* filler = list->content->gameObject().AddComponent<IntemToPopupateScrollView>();
    // RegisterMenuPrefabs registers the tile under this very name, so the two strings must change
    // together.
    filler->itemToPopulate = engine::Resources::Load("Prefabs/ClassicLevelButton");
    filler->levelCount = levels;
    // Leaves room for the rate button on the right. The body is 1560 - 80 = 1480 wide, so the note
    // is 1080 wide and runs from 20 to 1100, while the button, 360 wide at the right edge, starts
    // at 1120.
    ui::UiText* more = Label(body, "classic_select_level_text", 26,
                             {.anchorMin = {0, 0},
                              .anchorMax = {1, 0},
                              .pivot = {0.5f, 0},
                              .position = {-180, -20},
                              .size = {-400, 110}},
                             false);
    more->color = kSmallText;
    Button(body, "RateFromLevels", "rate_now", "UI/Star", [menu] { menu->RateGame(); },
           {.anchorMin = {1, 0},
            .anchorMax = {1, 0},
            .pivot = {1, 0},
            .position = {0, -10},
            .size = {360, 100}});
    return panel;
}

engine::Object* OptionsPanel(engine::Object* canvas, MainMenuManager* menu) {
    engine::Object* panel = Panel(canvas, "OptionsPanel", "options_small", {1300, 960},
                                  [menu] { menu->HideOptions(); });
    engine::Object* body = Body(panel);
    Label(body, "music", 44, ui::Layout::At({0, 1}, {170, -50}, {300, 80}), false);
    ui::Slider* music = ui::CreateSlider(body, "MusicSlider", 0, 1, 0,
                                         ui::Layout::At({0.5f, 1}, {150, -50}, {700, 50}));
    music->gameObject().AddComponent<SetMusicState>();
    Label(body, "sxf", 44, ui::Layout::At({0, 1}, {170, -150}, {300, 80}), false);
    ui::Slider* sound = ui::CreateSlider(body, "SoundSlider", 0, 1, 1,
                                         ui::Layout::At({0.5f, 1}, {150, -150}, {700, 50}));
    // Whole numbers between 0 and 1 leave just two positions, so this slider works as an on/off
    // switch, while the music slider takes values in between.
    sound->wholeNumbers = true;
    sound->gameObject().AddComponent<SetSoundState>();

    Label(body, "kontrola", 44, Row(200, 60));
    // The centres fall at -300, 0 and 300; with buttons 260 wide that leaves gaps of 40.
    for (int type = 0; type < 3; ++type) LayoutButton(body, type, (type - 1) * 300.0f);

    Label(body, "language", 44, Row(450, 60));
    // Read once, while the panel is built, and kept as a std::string, so the comparison below is
    // of the text and not of pointers.
    const std::string current = LanguageDetect::GetLanguage();
    const std::pair<const char*, const char*> languages[] = {
        {"en", "English"},
        {"pl", "Polski"},
        {"ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
        {"de", "Deutsch"}};
    // Subtracting 1.5 centres four buttons: they land at -435, -145, 145 and 435, 30 units apart
    // at a width of 260.
    for (int i = 0; i < 4; ++i) {
        ui::Button* b = ui::CreateButton(
            body, std::string("Lang_") + languages[i].first, languages[i].second, nullptr,
            ui::Layout::At({0.5f, 1}, {(i - 1.5f) * 290, -580}, {260, 90}));
        b->gameObject().AddComponent<OptionsLangManager>()->lang = languages[i].first;
        // The language in use stands out, as the chosen controls layout does.
        b->gameObject().GetComponent<ui::UiImage>()->color =
            languages[i].first == current ? content::ui::colors::kDefaultButton
                                          : content::ui::colors::kOtherButton;
    }
    ui::UiText* about = Label(body, "write_about_translations", 28, Row(660, 100));
    about->color = kSmallText;
    return panel;
}

engine::Object* RankingPanel(engine::Object* canvas, MainMenuManager* menu) {
    engine::Object* panel = Panel(canvas, "RankingPanel", "top_100", {1500, 960},
                                  [menu] { menu->CloseRankingPanel(); });
    engine::Object* body = Body(panel);
    // The list area gives up kButtons + kGap = 130 units of height. Its pivot is at the top, so
    // all of it comes off the bottom, where the buttons stand.
    constexpr float kButtons = 110, kGap = 20;
    BestPlayersList(ui::CreateUiObject(body, "BestPlayersArea",
                                       {.anchorMin = {0, 0},
                                        .anchorMax = {1, 1},
                                        .pivot = {0.5f, 1},
                                        .position = {0, 0},
                                        .size = {0, -(kButtons + kGap)}}));
    // The name's caption is the longer one in every language.
    const auto bottom = [](float x, float width) {
        return ui::Layout{.anchorMin = {0.5f, 0},
                          .anchorMax = {0.5f, 0},
                          .pivot = {0.5f, 0},
                          .position = {x, 0},
                          .size = {width, kButtons}};
    };
    // The two buttons share a body 1500 - 80 = 1420 wide, that is 710 to each side of the middle.
    // This one spans -700 to 100 and the next 120 to 700, so widening either means moving or
    // narrowing the other.
    Button(
        body, "ChangeNameButton", "click_to_change_name", "UI/Arrow",
        [menu] { menu->ShowChangeNamePanel(); }, bottom(-300, 800));
    Button(
        body, "LevelRankingsButton", "level_rankings", "UI/Star", [] { OpenTop100Panel(); },
        bottom(410, 580));
    return panel;
}

engine::Object* ChangeNamePanel(engine::Object* canvas, MainMenuManager* menu) {
    engine::Object* panel = Panel(canvas, "ChangeNamePanel", "change_name", {1200, 700},
                                  [menu] { menu->CloseChangeNamePanel(); });
    engine::Object* body = Body(panel);
    ui::UiText* desc = Label(body, "change_name_desc", 32, Row(10, 70));
    desc->color = kSmallText;
    ui::InputField* field = ui::CreateInputField(body, "NameField", "Player",
                                                 ui::Layout::At({0.5f, 1}, {0, -170}, {800, 100}));
    // The field stops at the same limit the save button declares, so the two cannot drift apart.
    field->characterLimit = SaveNameButton::kNameLimit;
    // Between the field and its save button: what saving will leave out of the typed name.
    ui::UiText* hint = content::ui::Label(body, "LeftOutHint", "", 30, Row(232, 84));
    // The hint is about a typed name, whose characters must show as they are and not be read as
    // text tags.
    hint->richText = false;
    hint->color = content::ui::colors::kError;
    hint->gameObject().AddComponent<NameFilterHint>()->nameField = field;
    // The save button sits in the field it saves, below it.
    // Drawn as the default button, since Enter presses it.
    ui::Button* save = Button(&field->gameObject(), "SaveButton", "SAVE", "UI/Play", nullptr,
                              ui::Layout::At({0.5f, 0}, {0, -190}, {420, 120}), true);
    // The button was made without a click handler; saving is left to this component, which is
    // given the waiting label and a callback that closes the panel, so it needs no link to the
    // menu.
    auto* saver = save->gameObject().AddComponent<SaveNameButton>();
    ui::UiText* saving =
        Label(body, "please_wait", 32, ui::Layout::At({0.5f, 0}, {0, 10}, {800, 60}));
    saving->color = kSmallText;
    saver->savingIco = saving->object();
    saver->closeChangeNamePanel = [menu] { menu->CloseChangeNamePanel(); };
    // Panel puts a FocusScope on the root it returns, which is why the result is used without a
    // null check.
    panel->GetComponent<ui::FocusScope>()->defaultButton = save;
    return panel;
}

// The answers go to the RatePanelManager on the panel's own root, so this builder needs no menu.
engine::Object* RatePanel(engine::Object* canvas) {
    engine::Object* panel = ui::CreateUiObject(canvas, "RatePanel");
    engine::Object* box = content::ui::PanelFrame(*panel, {1300, 620});
    auto* rate = panel->AddComponent<RatePanelManager>();
    auto* scope = panel->AddComponent<ui::FocusScope>();
    // The back key counts as "later", not as "never".
    scope->onBack.AddListener([rate] { rate->RateGameLater(); });
    Label(box, "classic_select_level_text", 40, Row(50, 300));
    // Three buttons 380 wide at -410, 0 and 410 leave gaps of 30 and span 1200 of the box's 1300
    // units.
    ui::Button* now = Button(
        box, "RateNow", "rate_now", "UI/Star", [rate] { rate->RateGameNow(); },
        ui::Layout::At({0.5f, 0}, {-410, 90}, {380, 110}), true);
    Button(
        box, "RateLater", "wait_minute", "UI/Restart", [rate] { rate->RateGameLater(); },
        ui::Layout::At({0.5f, 0}, {0, 90}, {380, 110}));
    Button(
        box, "RateNever", "no", "UI/Lock", [rate] { rate->RateGameNever(); },
        ui::Layout::At({0.5f, 0}, {410, 90}, {380, 110}));
    scope->defaultButton = now;
    return panel;
}

engine::Object* QuitPanel(engine::Object* canvas, MainMenuManager* menu) {
    engine::Object* panel = ui::CreateUiObject(canvas, "QuitPanel");
    engine::Object* box = content::ui::PanelFrame(*panel, {1000, 400});
    auto* scope = panel->AddComponent<ui::FocusScope>();
    scope->onBack.AddListener([menu] { menu->CloseQuitPanel(); });
    Label(box, "quit_question", 56, Row(50, 120));
    // The last argument gives the button its default look, while defaultButton names the one Enter
    // presses; both must point to the same button, or the look misleads.
    scope->defaultButton = Button(
        box, "QuitYes", "yes", "UI/Quit", [menu] { menu->QuitGame(); },
        ui::Layout::At({0.5f, 0}, {-220, 100}, {380, 110}), true);
    Button(
        box, "QuitNo", "no", "UI/Play", [menu] { menu->CloseQuitPanel(); },
        ui::Layout::At({0.5f, 0}, {220, 100}, {380, 110}));
    return panel;
}

}  // namespace shell::menu

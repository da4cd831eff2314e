/*
 * Drives a text field with clicks, typed text and keys, and checks what it stores and shows, its
 * focus and the events it raises. Type and Tap hand over their input and then step the world, so a
 * test can check the result right after them. The fixture keeps two logs, the on and off calls for
 * text input and the texts of ended edits; tests compare them whole, so an extra call fails as a
 * missing one does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiText.h"
#include "platform/ui/Utf8.h"

using engine::Input;
using engine::Key;
using engine::ui::ContentType;
using engine::ui::InputField;
using Texts = std::vector<std::string>;

namespace {

// A field at (100, 100), 600 x 90; a click at (400, 145) focuses it.
class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        // The hook belongs to the UiSystem class, so each fixture points it at its own log, before
        // any click can focus a field.
        engine::ui::UiSystem::onTextInputChanged = [this](bool on) { textInput.push_back(on); };
        field = AddField("Nick");
    }
    InputField* AddField(const std::string& name, float y = 100) {
        auto* f = engine::ui::CreateInputField(canvas, name, "Your name", Box(100, y, 600, 90));
        // All fields made here write to the one log, in the order their edits end.
        f->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
        return f;
    }
    void Type(const std::string& utf8) {
        Input::AddTypedText(utf8);
        world.Step();
    }
    // The release gets a step of its own, so that the next Tap of the same key is a new press.
    void Tap(Key key) {
        Input::SetKey(key, true);
        world.Step();
        Input::SetKey(key, false);
        world.Step();
    }

    InputField* field = nullptr;
    std::vector<bool> textInput;
    Texts ended;
};

TEST_F(InputFieldTest, ClickFocusesAndTypingFillsTheField) {
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    Click(400, 145);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(ui->focused(), field);
    EXPECT_EQ(textInput, (std::vector<bool>{true}));
    Type("Ala");
    Type(" ma kota");
    EXPECT_EQ(field->text(), "Ala ma kota");
}

TEST_F(InputFieldTest, CharacterLimitCountsLettersNotBytes) {
    field->characterLimit = 4;
    Click(400, 145);
    Type("żЖ");
    // The first two letters already take 4 bytes. Two more fit the limit of four letters, and the
    // "w" is cut off.
    Type("ółw");
    EXPECT_EQ(field->text(), "żЖół");
    EXPECT_EQ(engine::ui::utf8::CountCharacters(field->text()), 4u);
    field->SetText("abcdef");
    EXPECT_EQ(field->text(), "abcd");
}

TEST_F(InputFieldTest, BackspaceRemovesOneWholeLetter) {
    Click(400, 145);
    Type("aŻЖ");
    Tap(Key::Backspace);
    EXPECT_EQ(field->text(), "aŻ");
    Tap(Key::Backspace);
    Tap(Key::Backspace);
    // Only two letters were left, so this third press meets an empty field and must do no harm.
    Tap(Key::Backspace);
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileEmpty) {
    world.Step();
    EXPECT_TRUE(field->placeholder->enabled());
    Click(400, 145);
    EXPECT_TRUE(field->placeholder->enabled());
    Type("Ж");
    EXPECT_FALSE(field->placeholder->enabled());
    // While the field has the focus its shown text ends in the caret, which text() does not
    // include.
    EXPECT_EQ(field->textComponent->text, std::string("Ж") + InputField::kCaret);
    Tap(Key::Backspace);
    EXPECT_TRUE(field->placeholder->enabled());
}

TEST_F(InputFieldTest, NumberFieldKeepsOnlyDigits) {
    field->contentType = ContentType::IntegerNumber;
    Click(400, 145);
    // The minus, the dot and the space go, and so does the last character, a digit outside ASCII.
    Type("-12a3.4 ٣");
    EXPECT_EQ(field->text(), "1234");
    field->SetText("-5x");
    EXPECT_EQ(field->text(), "5");
}

TEST_F(InputFieldTest, ControlCharactersAndBrokenBytesAreNotStored) {
    Click(400, 145);
    // The \xC5 begins a two-byte letter that never ends. The "z" also closes the \x7F escape: a
    // hex digit in its place would be read as part of it.
    Type("a\tb\nc\x7Fz\xC5");
    EXPECT_EQ(field->text(), "abcz");
}

TEST_F(InputFieldTest, ValueChangesAreTold) {
    Texts values;
    field->onValueChanged.AddListener([&](const std::string& text) { values.push_back(text); });
    Click(400, 145);
    Type("a");
    // Empty input changes nothing, so four inputs give three values.
    Type("");
    Type("b");
    Tap(Key::Backspace);
    EXPECT_EQ(values, (Texts{"a", "ab", "a"}));
}

TEST_F(InputFieldTest, EnterEndsEditing) {
    Click(400, 145);
    Type("Kasia");
    Tap(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (Texts{"Kasia"}));
    EXPECT_EQ(textInput, (std::vector<bool>{true, false}));
    EXPECT_EQ(field->textComponent->text, "Kasia");
    Type("more");
    EXPECT_EQ(field->text(), "Kasia");
}

TEST_F(InputFieldTest, PressElsewhereEndsEditing) {
    Click(400, 145);
    Type("x");
    // The press alone, with no release, must end the edit; the field reaches only to (700, 190).
    Press(1500, 900);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (Texts{"x"}));
    EXPECT_EQ(textInput, (std::vector<bool>{true, false}));
}

TEST_F(InputFieldTest, ClickOnAnotherFieldMovesTheFocusWithoutClosingTheKeyboard) {
    InputField* other = AddField("Mail", 300);
    Click(400, 145);
    // The second field spans 300 to 390 in y, so this hits its middle.
    Click(400, 345);
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(other->isFocused());
    EXPECT_EQ(ended, (Texts{""}));
    // A single "on": the move between fields must not send an "off" and a second "on".
    EXPECT_EQ(textInput, (std::vector<bool>{true}));
}

TEST_F(InputFieldTest, DestroyedFocusedFieldGivesTheKeysBack) {
    Click(400, 145);
    world.Destroy(&field->gameObject());
    world.Step();
    world.Step();
    EXPECT_EQ(textInput, (std::vector<bool>{true, false}));
}

TEST_F(InputFieldTest, DestroyedCanvasGivesTheKeysBack) {
    Click(400, 145);
    world.Destroy(canvas);
    world.Step();
    EXPECT_EQ(textInput, (std::vector<bool>{true, false}));
}

}  // namespace

TEST_F(InputFieldTest, AnOfferedValueIsReplacedByWhatIsTypedFirst) {
    field->replaceOnFocus = true;
    field->SetText("12");
    Click(400, 145);
    // The first letter replaces the offered "12" and the next is added to it; plain appending
    // would give "1275".
    Type("7");
    Type("5");
    EXPECT_EQ(field->text(), "75");
    // A second focus offers the text again; Backspace clears it whole.
    field->DeactivateInputField();
    Click(400, 145);
    Tap(Key::Backspace);
    EXPECT_EQ(field->text(), "");
    // Without the setting, typing goes on from the text.
    field->replaceOnFocus = false;
    field->SetText("12");
    // The field still has the focus from the click above and must lose it for the next click to
    // focus it anew.
    field->DeactivateInputField();
    Click(400, 145);
    Type("3");
    EXPECT_EQ(field->text(), "123");
}

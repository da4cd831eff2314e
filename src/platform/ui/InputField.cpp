/*
 * Edits one line of UTF-8 text from the characters typed in a frame. Typed text and text set by
 * code both pass the filter in AppendAccepted and then Replace, which stores the result and
 * reports a change. Update edits only while the field has the focus; LateUpdate copies the outcome
 * to the display texts, adding the caret there so that it never enters the stored text.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Utf8.h"

namespace engine::ui {
namespace {

bool IsControl(std::string_view character) {
    const auto byte = static_cast<unsigned char>(character[0]);
    return character.size() == 1 && (byte < 0x20 || byte == 0x7F);
}

bool IsDigit(std::string_view character) {
    return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}

}  // namespace

void InputField::SetText(const std::string& text) {
    std::string accepted;
    AppendAccepted(accepted, text);
    Replace(std::move(accepted));
}

void InputField::ActivateInputField() {
    if (UiSystem* system = gameObject().GetComponentInParent<UiSystem>()) system->Focus(this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Without a UiSystem above the field the flag is cleared directly, so onEndEdit still fires.
    if (UiSystem* system = gameObject().GetComponentInParent<UiSystem>())
        system->ClearFocus();
    else
        SetFocused(false);
}

void InputField::Update() {
    if (!focused_) return;
    const std::string& typed = Input::TypedText();
    const bool backspace = Input::KeyPressedThisFrame(Key::Backspace);
    std::string edited = text_;
    if (offered_ && (backspace || !typed.empty())) {
        // The offered text goes as a whole, as a selection would.
        offered_ = false;
        // With "12" offered, typing 5 leaves "5", and Backspace alone leaves an empty text.
        edited.clear();
        AppendAccepted(edited, typed);
    } else {
        AppendAccepted(edited, typed);
        // Backspace comes after the typed text, so with both in one frame it removes the last
        // character just typed.
        if (backspace) utf8::PopBack(edited);
    }
    Replace(std::move(edited));
    // Enter is handled after Replace, so onEndEdit receives this frame's typing too.
    if (Input::KeyPressedThisFrame(Key::Enter)) DeactivateInputField();
}

void InputField::LateUpdate() {
    if (UiText* shown = textComponent.get()) {
        shown->richText = false;  // typed tags show as typed
        shown->text = focused_ ? text_ + kCaret : text_;
    }
    if (UiText* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}

void InputField::AppendAccepted(std::string& text, const std::string& typed) const {
    size_t count = utf8::CountCharacters(text);
    for (size_t pos = 0; pos < typed.size();) {
        const size_t length = utf8::CharLength(typed, pos);
        if (length == 0) {
            ++pos;  // a malformed byte is never stored
            continue;
        }
        const std::string_view character = std::string_view(typed).substr(pos, length);
        pos += length;
        if (IsControl(character)) continue;
        if (contentType == ContentType::IntegerNumber && !IsDigit(character)) continue;
        // With a limit of 3 and "ab" stored, typing "cde" takes the c and stops at the d.
        if (characterLimit > 0 && count >= size_t(characterLimit)) return;
        text += character;
        ++count;
    }
}

void InputField::Replace(std::string text) {
    // An edit that changes nothing raises no event.
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.Invoke(text_);
}

void InputField::SetFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    offered_ = focused && replaceOnFocus && !text_.empty();
    if (!focused) onEndEdit.Invoke(text_);
}

}  // namespace engine::ui

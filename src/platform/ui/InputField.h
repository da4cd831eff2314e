#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiText.h"

namespace engine::ui {

enum class ContentType {
    Standard,
    IntegerNumber,  // digits only: every other character, the minus sign too, is dropped
};

// A one-line text entry. A click focuses it (see UiSystem::Focus); while focused, the text
// typed in the frame is appended, Backspace removes the last character and Enter ends editing,
// as does a press anywhere else. characterLimit counts characters, not bytes (0: no limit);
// control characters are never taken. textComponent shows the text (with a caret while
// focused) and placeholder is shown only while the text is empty.
class InputField : public PointerHandler {
public:
    static constexpr const char* kCaret = "|";

    int characterLimit = 0;
    // The text the field holds when it takes the focus is replaced by what is typed first (or
    // cleared by Backspace), as if it were selected: a value offered for editing needs no
    // erasing.
    bool replaceOnFocus = false;
    ContentType contentType = ContentType::Standard;
    Ref<UiText> textComponent;
    Ref<UiText> placeholder;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Keeps only what typing could have entered, within the limit.
    void SetText(const std::string& text);
    bool isFocused() const { return focused_; }
    // Focus through the canvas's UiSystem; without one the field cannot be focused.
    void ActivateInputField();
    void DeactivateInputField();

    bool HandlesPress() const override { return true; }
    void OnPointerClick() override { ActivateInputField(); }
    void Update() override;
    void LateUpdate() override;

private:
    friend class UiSystem;
    // Appends the characters of typed that the field accepts.
    void AppendAccepted(std::string& text, const std::string& typed) const;
    void Replace(std::string text);
    void SetFocused(bool focused);

    std::string text_;
    bool focused_ = false;
    // The text is still the one offered when the focus came (replaceOnFocus).
    bool offered_ = false;
};

}  // namespace engine::ui

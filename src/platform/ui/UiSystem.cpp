/*
 * Follows one pointer press at a time across a canvas and turns it into calls on the widgets.
 * Press picks a press widget and a drag widget, Track runs while the pointer is held and decides
 * whether a drag takes over, and Release ends both and may produce a click. The keyboard focus is
 * kept alongside, and NotifyTextInput passes its changes on to the app. Widgets are held through
 * Ref and fetched again at each step, with null checked, because one may disappear during a press.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/UiTree.h"

namespace engine::ui {
namespace {

// These three tests are handed to the tree searches, so the same search can look for a press, drag
// or wheel widget.
bool TakesPress(const PointerHandler& h) {
    return h.HandlesPress();
}
bool TakesDrag(const PointerHandler& h) {
    return h.HandlesDrag();
}
bool TakesWheel(const PointerHandler& h) {
    return h.HandlesWheel();
}

}  // namespace

std::function<TextureId(const std::string&)> UiSystem::textureProvider;
std::function<void(bool)> UiSystem::onTextInputChanged;
float UiSystem::minimumTouchPx = 0;

void UiSystem::Awake() {
    // The function is static and asks all systems, so it does not matter which canvas of several
    // installed it last.
    World::Current().pointerOverUi = &UiSystem::PointerOverAnyUi;
}

void UiSystem::Update() {
    // Runs before the pointer is handled, so a press never meets a focused field that has gone or
    // been switched off.
    DropLostFocus();
    const Vec2 point{Input::PointerX(), Input::PointerY()};
    if (Input::PointerPressedThisFrame()) {
        // A new press while the old one is still followed means its release was not seen; it is
        // ended first so its widget still gets its pointer up.
        if (capturing_) Release(point);
        Press(point);
    }
    if (capturing_) {
        Track(point);
        // Tested in the same frame as the press, so a tap that begins and ends within one frame
        // still gives both down and click.
        if (!Input::PointerHeld()) Release(point);
    }
    if (Input::Wheel() != 0) Wheel(point, Input::Wheel());
}

void UiSystem::OnDestroy() {
    if (InputField* field = focused_.get()) field->focused_ = false;
    focused_ = nullptr;
    NotifyTextInput(false);
}

void UiSystem::Draw(RenderBackend& renderer) {
    if (!IsActiveAndEnabled()) return;
    tree::Paint(gameObject(), renderer);
    // Drawn after the tree, so the focus mark lies over the widgets.
    if (auto* navigator = gameObject().GetComponent<FocusNavigator>())
        navigator->DrawFocus(renderer);
}

Object* UiSystem::Raycast(Vec2 point) {
    return tree::Raycast(gameObject(), point);
}

bool UiSystem::PointerOverUi() {
    if (!IsActiveAndEnabled()) return false;
    // A press that began on the UI keeps the pointer until it is released, even off the UI.
    if (pressOnUi_ && Input::PointerHeld() && !Input::PointerPressedThisFrame()) return true;
    const Vec2 point{Input::PointerX(), Input::PointerY()};
    // Beside a small widget, within the touch size, is on the UI too.
    return Raycast(point) != nullptr || PressHandlerAt(point) != nullptr;
}

bool UiSystem::PointerOverAnyUi() {
    // The query can come when no world exists, and then there is no UI to be over.
    if (!World::HasCurrent()) return false;
    for (UiSystem* system : World::Current().FindObjectsOfType<UiSystem>())
        if (system->PointerOverUi()) return true;
    return false;
}

void UiSystem::Focus(InputField* field) {
    if (!field || focused_ == field) return;
    InputField* previous = focused_.get();
    // The new field is stored before either field is told, so code run by SetFocused already sees
    // it as focused. Text input stays active throughout a change of field, so the app hears
    // nothing then.
    focused_ = field;
    if (previous) previous->SetFocused(false);
    field->SetFocused(true);
    NotifyTextInput(true);
}

void UiSystem::ClearFocus() {
    InputField* field = focused_.get();
    focused_ = nullptr;
    if (field) field->SetFocused(false);
    NotifyTextInput(false);
}

PointerHandler* UiSystem::PressHandlerAt(Vec2 point) {
    return PressTarget(Raycast(point), point);
}

PointerHandler* UiSystem::PressTarget(Object* hit, Vec2 point) {
    if (PointerHandler* handler = tree::FindHandler(hit, gameObject(), TakesPress)) return handler;
    if (minimumTouchPx <= 0) return nullptr;
    // Only widgets on or inside what the finger landed on, so nothing behind a panel is hit.
    return tree::FindNearbyHandler(gameObject(), hit ? *hit : gameObject(), minimumTouchPx, point,
                                   TakesPress);
}

void UiSystem::Press(Vec2 point) {
    Object* hit = Raycast(point);
    capturing_ = true;
    pressed_ = PressTarget(hit, point);
    // A press taken by a widget beside the point is the UI's too, not the board's.
    pressOnUi_ = hit != nullptr || pressed_.get() != nullptr;
    dragged_ = tree::FindHandler(hit, gameObject(), TakesDrag);
    downSent_ = false;
    over_ = true;
    dragging_ = false;
    pressPoint_ = point;
    // Another field takes the focus on its click, without the keyboard closing in between.
    const auto* otherField = dynamic_cast<InputField*>(pressed_.get());
    const bool onOtherField = otherField && otherField->interactable;
    if (focused_ && focused_.get() != pressed_.get() && !onOtherField) ClearFocus();

    PointerHandler* target = pressed_.get();
    // A widget that is not interactable stays in pressed_ but downSent_ remains false, so it gets
    // no exit, pointer up or click either.
    if (target && target->interactable) {
        downSent_ = true;
        target->pressedLook_ = true;
        target->OnPointerDown(point);
    }
    // When one widget takes both press and drag, there is nothing to tell apart and the drag
    // starts without the threshold.
    if (dragged_ && dragged_ == pressed_.get()) BeginDrag(point);
}

void UiSystem::Track(Vec2 point) {
    if (PointerHandler* target = pressed_.get(); target && downSent_) {
        const bool over = PressHandlerAt(point) == target;
        if (over != over_) {
            over_ = over;
            // The pressed look returns when the pointer comes back, but only leaving makes a call.
            target->pressedLook_ = over;
            if (!over) target->OnPointerExit();
        }
    }
    const Vec2 moved = point - pressPoint_;
    // Converted to window pixels, the unit of the pointer. At a scale of 1.5 the threshold is 15,
    // so a move of (9, 12) just reaches it: 81 + 144 = 225. Comparing squares saves the root.
    const float threshold = kDragThreshold * Canvas::WindowScale();
    if (dragged_ && !dragging_ && moved.SqrMagnitude() >= threshold * threshold) {
        // Starts from the press point, not the current one, so the distance already covered
        // counts; the OnDrag below then catches up in the same frame.
        BeginDrag(pressPoint_);
        // BeginDrag refuses a widget that is not interactable; dragging_ then stays false and the
        // press is kept.
        if (dragging_ && pressed_ != dragged_.get()) CancelPress();
    }
    if (PointerHandler* target = dragged_.get(); target && dragging_) target->OnDrag(point);
}

void UiSystem::Release(Vec2 point) {
    PointerHandler* dragTarget = dragged_.get();
    PointerHandler* target = pressed_.get();
    const bool wasDragging = dragging_;
    const bool wasDown = downSent_;
    // The state is cleared before any widget is called, so a callback that asks about the pointer
    // finds the press already over. The locals carry what the calls below need.
    capturing_ = pressOnUi_ = dragging_ = downSent_ = false;
    pressed_ = dragged_ = nullptr;

    if (dragTarget && wasDragging) dragTarget->OnEndDrag(point);
    if (!target || !wasDown) return;
    target->pressedLook_ = false;
    const bool over = PressHandlerAt(point) == target;
    target->OnPointerUp();
    // interactable is read again here because OnPointerUp may have changed it.
    if (over && target->interactable) target->OnPointerClick();
}

void UiSystem::BeginDrag(Vec2 point) {
    PointerHandler* target = dragged_.get();
    if (!target || !target->interactable) return;
    dragging_ = true;
    target->OnBeginDrag(point);
}

void UiSystem::CancelPress() {
    PointerHandler* target = pressed_.get();
    const bool wasDown = downSent_;
    // With pressed_ empty, the later Release finds no press widget, which is what prevents the
    // click. The pointer up is sent only if a pointer down was.
    pressed_ = nullptr;
    downSent_ = false;
    if (!target || !wasDown) return;
    target->pressedLook_ = false;
    target->OnPointerUp();
}

void UiSystem::Wheel(Vec2 point, float amount) {
    PointerHandler* target = tree::FindHandler(Raycast(point), gameObject(), TakesWheel);
    if (target && target->interactable) target->OnWheel(amount);
}

void UiSystem::DropLostFocus() {
    InputField* field = focused_.get();
    // textInputActive_ remembers that a field had the focus even after the field is gone and
    // focused_ reads null, so the app is still told that typing ended.
    if (textInputActive_ && (!field || !field->IsActiveAndEnabled())) ClearFocus();
}

void UiSystem::NotifyTextInput(bool active) {
    // Only a change is passed on, so callers may repeat the current state freely.
    if (textInputActive_ == active) return;
    textInputActive_ = active;
    if (onTextInputChanged) onTextInputChanged(active);
}

}  // namespace engine::ui

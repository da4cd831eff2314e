#pragma once
#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/RenderBackend.h"
#include "platform/core/Vec.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandler.h"

namespace engine::ui {

// Runs a canvas (the object it is on): each frame it sends the pointer to the widgets and
// keeps the keyboard focus, and Draw paints the tree. While it exists, World::pointerOverUi
// reports a pointer over any canvas, or held after a press on one, so the board ignores it.
//
// A press goes to the topmost target's press widget, which looks pressed while the pointer
// stays over it and gets exit when the held pointer leaves it; a release over the same widget
// is a click. Moving the held pointer kDragThreshold from the press hands it to the drag widget
// (a slider at once); a press widget below a scroll list then gets its pointer up and no click.
class UiSystem : public Component {
public:
    static constexpr float kDragThreshold = 10;  // reference units

    // Set by the app: the texture of a sprite for UiImage (0 when there is none).
    static std::function<TextureId(const std::string& spriteName)> textureProvider;
    // Set by the app: told true when a text field takes the keyboard and false when none has
    // it, so typed letters stop driving the player.
    static std::function<void(bool active)> onTextInputChanged;
    // Set by the app: the least size of a touch target, in window pixels. A press that lands
    // on no widget but within this size around a smaller one goes to that widget (the nearest);
    // 0 keeps every press to the widgets' own rects.
    static float minimumTouchPx;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Draw(RenderBackend& renderer);

    // The topmost raycast target of this canvas under a window point, or null.
    Object* Raycast(Vec2 point);
    bool PointerOverUi();
    static bool PointerOverAnyUi();

    void Focus(InputField* field);
    void ClearFocus();
    InputField* focused() const { return focused_.get(); }

private:
    PointerHandler* PressHandlerAt(Vec2 point);
    // The press widget for a press on `hit` (the topmost target under the point, or null).
    PointerHandler* PressTarget(Object* hit, Vec2 point);
    void Press(Vec2 point);
    void Track(Vec2 point);
    void Release(Vec2 point);
    void BeginDrag(Vec2 point);
    // A drag took the pointer from the press widget: it gets its pointer up and no click.
    void CancelPress();
    void Wheel(Vec2 point, float amount);
    void DropLostFocus();
    void NotifyTextInput(bool active);

    bool capturing_ = false;  // a press is being followed
    bool pressOnUi_ = false;
    Ref<PointerHandler> pressed_;
    Ref<PointerHandler> dragged_;
    bool downSent_ = false;
    bool over_ = false;  // the held pointer is over the press widget
    bool dragging_ = false;
    Vec2 pressPoint_;

    Ref<InputField> focused_;
    bool textInputActive_ = false;
};

}  // namespace engine::ui

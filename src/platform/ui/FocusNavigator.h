#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/RenderBackend.h"
#include "platform/core/Vec.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

class PointerHandler;
class ScrollList;

// Marks a panel as a place of its own for the keyboard and the gamepad: while it is open, the
// focus moves only among its controls. Enter with nothing focused presses `defaultButton`, and
// the back key (Escape, the gamepad's B) runs onBack. Of several open scopes the one drawn on
// top (the last in the tree) takes the keys. Final, so that the world's index of scopes by
// class holds every scope there is (the navigator finds them there).
class FocusScope final : public Component {
public:
    Ref<PointerHandler> defaultButton;
    UiEvent<> onBack;

    void Awake() override;
    // A key pressed in the frame the scope opens is left alone, so the key that opened a panel
    // does not also close it.
    bool OpenedThisFrame() const;
    // Some scope is open and takes the keys (the board's steering leaves them alone).
    static bool AnyOpen();

private:
    long long openedInFrame_ = -1;
};

// Keyboard and gamepad control of a canvas (on the canvas object, beside its UiSystem): the
// arrows or the d-pad move a visible focus among the buttons and sliders of the topmost open
// FocusScope (or, unless scopeOnly, of the whole canvas), Enter or the gamepad's A presses the
// focused button, left and right move a focused slider, and the back key runs the scope's onBack
// (with no scope open, the canvas's own onBack, unless scopeOnly).
// A text field that gets the focus starts editing. Using the pointer hides the focus until the
// next key. A closed panel hands the focus back to
// the control that was focused when it opened. Every canvas has one; with scopeOnly (the
// default, as in a play, where the arrows steer the player while no panel is open) it acts only
// while a scope is open.
//
// In a scroll list the focus is always on an item in view: the list scrolls to show the item
// the keys move to, PageUp and PageDown (the gamepad's shoulders) scroll a page and take the
// focus along, and when the wheel or a drag scrolls the focused item out, the focus moves to the
// nearest item still in view, so Enter never presses an item the player cannot see.
class FocusNavigator : public Component {
public:
    bool scopeOnly = true;
    // The back key while no scope is open (only without scopeOnly).
    UiEvent<> onBack;
    // The focus frame: a dark band against the control, then a bright one around it, so it
    // stands out on light buttons as well as on the dark panels.
    static constexpr Color kFocusColor{1.0f, 0.95f, 0.62f, 1};
    static constexpr Color kFocusEdgeColor{0.07f, 0.05f, 0.03f, 1};
    // Widths of the bands, in reference units.
    static constexpr float kEdgeWidth = 4;
    static constexpr float kFrameWidth = 6;

    void Update() override;
    void DrawFocus(RenderBackend& renderer) const;

    PointerHandler* focused() const;
    void SetFocus(PointerHandler* widget);
    FocusScope* TopScope() const;

private:
    // Focuses without scrolling (SetFocus also scrolls the widget into view).
    void Take(PointerHandler* widget);
    void Move(float dx, float dy);
    // A page up (-1) or down (+1) in the scroll list of the focus, else in the top scope's first.
    void Page(int dir);
    // The focused item was scrolled out of its list's view: the focus goes to the nearest one
    // in view, or hides when none is.
    void FollowScroll();
    // The navigable widget inside `list` whose middle lies nearest to a window point, among those
    // in view when inView.
    PointerHandler* NearestIn(const ScrollList& list, Vec2 point, bool inView,
                              const FocusScope* scope) const;
    void Press();
    // Whether the keys can reach the widget while `top` is the top scope (null: none open).
    bool Navigable(const PointerHandler& widget, const FocusScope* top) const;
    // The open scopes of this canvas, in no particular order.
    std::vector<FocusScope*> Scopes() const;
    // Follows the scopes opening and closing; returns the top one (as TopScope would).
    FocusScope* TrackScopes();

    // An open scope and the focus as it was before the scope took the keys.
    struct OpenScope {
        Ref<FocusScope> scope;
        Ref<PointerHandler> focusBefore;
        bool visibleBefore = false;
    };

    Ref<PointerHandler> focused_;
    bool visible_ = false;
    std::vector<OpenScope> openScopes_;
};

}  // namespace engine::ui

#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"

namespace engine::ui {
namespace {

// Weight of the offset between the middles of two controls that overlap sideways: enough to
// break ties, too little to outweigh a control nearer along the way.
constexpr float kOffsetWeight = 0.1f;

// Scopes in tree order, skipping inactive subtrees; an object's scope is its first one.
void CollectScopes(Object& o, std::vector<FocusScope*>& scopes) {
    if (!o.activeSelf()) return;
    if (auto* scope = o.GetComponent<FocusScope>()) scopes.push_back(scope);
    for (Object* child : o.children()) CollectScopes(*child, scopes);
}

// Buttons, sliders and text fields in tree order, skipping inactive subtrees.
void CollectWidgets(Object& o, std::vector<PointerHandler*>& widgets) {
    if (!o.activeSelf()) return;
    for (const auto& c : o.components())
        if (auto* w = dynamic_cast<PointerHandler*>(c.get()))
            if (dynamic_cast<Button*>(w) || dynamic_cast<Slider*>(w) ||
                dynamic_cast<InputField*>(w))
                widgets.push_back(w);
    for (Object* child : o.children()) CollectWidgets(*child, widgets);
}

bool Inside(const Object* o, const Object* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

int Depth(const Object* o) {
    int depth = 0;
    for (; o->parent(); o = o->parent()) ++depth;
    return depth;
}

// Whether a comes before b in a walk of their tree: parents before children, siblings in order.
bool BeforeInTree(const Object& a, const Object& b) {
    const Object* x = &a;
    const Object* y = &b;
    int dx = Depth(x);
    int dy = Depth(y);
    for (; dx > dy; --dx) x = x->parent();
    for (; dy > dx; --dy) y = y->parent();
    // One lies on the other's way up: the one above comes first.
    if (x == y) return x == &a && &a != &b;
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->SiblingIndex() < y->SiblingIndex();
}

// The scope drawn on top: the last in the tree (the first listed of those on one object).
FocusScope* Topmost(const std::vector<FocusScope*>& scopes) {
    const auto top = std::max_element(scopes.begin(), scopes.end(),
                                      [](const FocusScope* a, const FocusScope* b) {
                                          return BeforeInTree(a->gameObject(), b->gameObject());
                                      });
    return top == scopes.end() ? nullptr : *top;
}

RectF Bounds(const PointerHandler& w) {
    const auto* rect = w.gameObject().GetComponent<RectTransform>();
    return rect ? rect->Rect() : RectF{};
}

Vec2 Centre(const RectF& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// How far apart two spans [a0, a1] and [b0, b1] are: 0 when they overlap.
float Gap(float a0, float a1, float b0, float b1) {
    return std::max({0.0f, b0 - a1, a0 - b1});
}

// A band of width t just outside r.
void FrameAround(RenderBackend& renderer, const RectF& r, float t, Color color) {
    renderer.FillRect({r.x - t, r.y - t, r.w + 2 * t, t}, color);
    renderer.FillRect({r.x - t, r.y + r.h, r.w + 2 * t, t}, color);
    renderer.FillRect({r.x - t, r.y, t, r.h}, color);
    renderer.FillRect({r.x + r.w, r.y, t, r.h}, color);
}

// The scroll list a widget is an item of, or null.
ScrollList* ListOf(const PointerHandler& w) {
    const Object* parent = w.gameObject().parent();
    return parent ? parent->GetComponentInParent<ScrollList>() : nullptr;
}

// Whether the widget is an item of a scroll list that has moved it (partly) out of view.
bool ScrolledOut(const PointerHandler& w) {
    const ScrollList* list = ListOf(w);
    return list && !list->Shows(Bounds(w));
}

void Reveal(const PointerHandler& w) {
    if (ScrollList* list = ListOf(w)) list->ScrollIntoView(Bounds(w));
}

// The first active scroll list in a subtree, in tree order.
ScrollList* FirstList(Object& o) {
    if (!o.activeSelf()) return nullptr;
    if (auto* list = o.GetComponent<ScrollList>(); list && list->enabled()) return list;
    for (Object* child : o.children())
        if (ScrollList* list = FirstList(*child)) return list;
    return nullptr;
}

}  // namespace

void FocusScope::Awake() {
    openedInFrame_ = World::Current().frameCount();
}

bool FocusScope::OpenedThisFrame() const {
    return World::Current().frameCount() == openedInFrame_;
}

bool FocusScope::AnyOpen() {
    return World::HasCurrent() && World::Current().FindObjectOfType<FocusScope>() != nullptr;
}

std::vector<FocusScope*> FocusNavigator::Scopes() const {
    std::vector<FocusScope*> scopes;
    // The walk goes by the active flags from the canvas down, the index by activity in the whole
    // hierarchy: they agree on a living canvas active in the hierarchy, and any other is walked.
    if (gameObject().IsDestroyed() || !gameObject().ActiveInHierarchy()) {
        CollectScopes(gameObject(), scopes);
        return scopes;
    }
    // Every open scope of this canvas is active in the hierarchy, so the world's index of
    // scopes holds it: a frame costs the scopes there are, not a walk of the whole canvas. Of
    // two scopes on one object the index, in creation order, holds first the one the walk takes.
    scopes = World::Current().FindObjectsOfType<FocusScope>();
    std::erase_if(scopes,
                  [this](const FocusScope* scope) { return !Inside(scope->object(), object()); });
    return scopes;
}

FocusScope* FocusNavigator::TopScope() const {
    return Topmost(Scopes());
}

bool FocusNavigator::Navigable(const PointerHandler& widget, const FocusScope* top) const {
    if (!widget.IsActiveAndEnabled() || !widget.interactable) return false;
    if (top) return Inside(widget.object(), top->object());
    return !scopeOnly;
}

PointerHandler* FocusNavigator::focused() const {
    PointerHandler* w = focused_.get();
    return w && visible_ && Navigable(*w, TopScope()) ? w : nullptr;
}

void FocusNavigator::SetFocus(PointerHandler* widget) {
    Take(widget);
    if (widget) Reveal(*widget);
}

void FocusNavigator::Take(PointerHandler* widget) {
    auto* left = dynamic_cast<InputField*>(focused_.get());
    if (left && left != widget && left->isFocused()) left->DeactivateInputField();
    focused_ = widget;
    visible_ = widget != nullptr;
    // A text field that the keys reach takes the typing at once, as a click on it would.
    if (auto* field = dynamic_cast<InputField*>(widget)) field->ActivateInputField();
}

FocusScope* FocusNavigator::TrackScopes() {
    const std::vector<FocusScope*> scopes = Scopes();
    const auto isOpen = [&scopes](const OpenScope& s) {
        return s.scope && std::find(scopes.begin(), scopes.end(), s.scope.get()) != scopes.end();
    };
    // The focus from before the lowest scope that closed: a panel that replaces another (the
    // ranking opening the name panel) hands back, when it closes, what the first one had.
    std::optional<OpenScope> closed;
    while (!openScopes_.empty() && !isOpen(openScopes_.back())) {
        closed = openScopes_.back();
        openScopes_.pop_back();
    }
    FocusScope* top = Topmost(scopes);
    const bool known = std::any_of(openScopes_.begin(), openScopes_.end(),
                                   [top](const OpenScope& s) { return s.scope.get() == top; });
    if (top && !known) {
        openScopes_.push_back(closed ? OpenScope{top, closed->focusBefore, closed->visibleBefore}
                                     : OpenScope{top, focused_, visible_});
    } else if (closed) {
        focused_ = closed->focusBefore;
        visible_ = closed->visibleBefore;
    }
    return top;
}

void FocusNavigator::Update() {
    if (Input::PointerPressedThisFrame()) visible_ = false;
    FocusScope* scope = TrackScopes();
    // Before the keys, so Enter presses what the player sees after the wheel turned.
    FollowScroll();
    if (scope && scope->OpenedThisFrame()) return;
    if (Input::KeyPressedThisFrame(Key::Pause) && (scope || !scopeOnly)) {
        // One press backs out of one thing: a scope closed now does not also reach the canvas.
        if (scope)
            scope->onBack.Invoke();
        else
            onBack.Invoke();
        return;
    }
    if (scopeOnly && !scope) return;
    if (Input::KeyPressedThisFrame(Key::Enter)) Press();
    if (Input::KeyPressedThisFrame(Key::Left)) Move(-1, 0);
    if (Input::KeyPressedThisFrame(Key::Right)) Move(1, 0);
    if (Input::KeyPressedThisFrame(Key::Up)) Move(0, -1);
    if (Input::KeyPressedThisFrame(Key::Down)) Move(0, 1);
    if (Input::KeyPressedThisFrame(Key::PageUp)) Page(-1);
    if (Input::KeyPressedThisFrame(Key::PageDown)) Page(1);
}

void FocusNavigator::FollowScroll() {
    PointerHandler* current = focused();
    if (!current || !ScrolledOut(*current)) return;
    PointerHandler* next = NearestIn(*ListOf(*current), Centre(Bounds(*current)), true, TopScope());
    if (!next) {
        visible_ = false;
        return;
    }
    // Already in view: no scrolling back against the wheel.
    Take(next);
}

PointerHandler* FocusNavigator::NearestIn(const ScrollList& list, Vec2 point, bool inView,
                                          const FocusScope* scope) const {
    std::vector<PointerHandler*> widgets;
    CollectWidgets(list.gameObject(), widgets);
    PointerHandler* best = nullptr;
    float bestDistance = 0;
    for (PointerHandler* w : widgets) {
        if (!Navigable(*w, scope) || (inView && !list.Shows(Bounds(*w)))) continue;
        const float distance = (Centre(Bounds(*w)) - point).SqrMagnitude();
        if (!best || distance < bestDistance) {
            best = w;
            bestDistance = distance;
        }
    }
    return best;
}

void FocusNavigator::Page(int dir) {
    FocusScope* scope = TopScope();
    // The focus goes along only when it is in the list.
    PointerHandler* current = focused();
    ScrollList* list = current ? ListOf(*current) : nullptr;
    if (!list) {
        current = nullptr;
        list = FirstList(scope ? scope->gameObject() : gameObject());
    }
    if (!list) return;
    const RectF view = list->Viewport();
    const float scale = list->gameObject().GetComponent<RectTransform>()->ScaleFactor();
    if (view.h <= 0 || scale <= 0) return;
    list->SetScrollOffset(list->ScrollOffset() + float(dir) * view.h / scale);
    if (!current) return;
    // The item a page on from the focus: where the focus was on the screen when the list moved
    // a whole page, nearer the end when it met the end.
    const Vec2 from = Centre(Bounds(*current));
    if (PointerHandler* next =
            NearestIn(*list, {from.x, from.y + float(dir) * view.h}, false, scope))
        SetFocus(next);
}

void FocusNavigator::Press() {
    if (auto* button = dynamic_cast<Button*>(focused())) {
        button->OnPointerClick();
        return;
    }
    if (focused()) return;
    FocusScope* scope = TopScope();
    if (scope && scope->defaultButton && Navigable(*scope->defaultButton, scope))
        scope->defaultButton->OnPointerClick();
}

void FocusNavigator::Move(float dx, float dy) {
    PointerHandler* current = focused();
    if (auto* slider = dynamic_cast<Slider*>(current); slider && dx != 0) {
        const float step = slider->wholeNumbers ? 1 : (slider->maxValue - slider->minValue) / 10;
        slider->SetValue(slider->value() + dx * step);
        return;
    }
    FocusScope* scope = TopScope();
    // The keys reach only the top scope's controls, so its part of the canvas is all to walk.
    std::vector<PointerHandler*> widgets;
    CollectWidgets(scope ? scope->gameObject() : gameObject(), widgets);
    if (!current) {
        // The first key shows the focus on the default button, else on the first control.
        PointerHandler* first =
            scope && scope->defaultButton && Navigable(*scope->defaultButton, scope)
                ? scope->defaultButton.get()
                : nullptr;
        // An item in view before one the list has scrolled away.
        for (PointerHandler* w : widgets)
            if (!first && Navigable(*w, scope) && !ScrolledOut(*w)) first = w;
        for (PointerHandler* w : widgets)
            if (!first && Navigable(*w, scope)) first = w;
        SetFocus(first);
        return;
    }
    // The nearest control on that side, with sideways distance counting double, so that moving
    // down a column stays in the column. Sideways distance is the gap between the two controls,
    // so a control beside a wide one (a slider) is reached as well as one under its middle;
    // between controls in line, the one nearer the middle wins.
    // Items a list has scrolled away are reached only from within that list, which then scrolls;
    // their places outside the view mean nothing to the controls around it.
    const RectF fromRect = Bounds(*current);
    const Vec2 from = Centre(fromRect);
    const ScrollList* fromList = ListOf(*current);
    PointerHandler* best = nullptr;
    float bestScore = 0;
    for (PointerHandler* w : widgets) {
        if (w == current || !Navigable(*w, scope)) continue;
        if (ScrolledOut(*w) && ListOf(*w) != fromList) continue;
        const RectF toRect = Bounds(*w);
        const Vec2 to = Centre(toRect);
        const float along = (to.x - from.x) * dx + (to.y - from.y) * dy;
        if (along <= 1) continue;
        const float gap =
            dx != 0 ? Gap(fromRect.y, fromRect.y + fromRect.h, toRect.y, toRect.y + toRect.h)
                    : Gap(fromRect.x, fromRect.x + fromRect.w, toRect.x, toRect.x + toRect.w);
        const float offset = std::fabs((to.x - from.x) * dy) + std::fabs((to.y - from.y) * dx);
        const float score = along + 2 * gap + kOffsetWeight * offset;
        if (!best || score < bestScore) {
            best = w;
            bestScore = score;
        }
    }
    if (best) SetFocus(best);
}

void FocusNavigator::DrawFocus(RenderBackend& renderer) const {
    const PointerHandler* w = focused();
    if (!w) return;
    const auto* rect = w->gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    RectF r = rect->Rect();
    // A slider's handle stands out above and below its track: the frame goes round both.
    if (const auto* slider = dynamic_cast<const Slider*>(w); slider && slider->handleRect) {
        const RectF handle = slider->handleRect->Rect();
        const float top = std::min(r.y, handle.y);
        const float bottom = std::max(r.y + r.h, handle.y + handle.h);
        r.y = top;
        r.h = bottom - top;
    }
    const float scale = rect->ScaleFactor();
    const float edge = kEdgeWidth * scale;
    FrameAround(renderer, r, edge, kFocusEdgeColor);
    FrameAround(renderer, {r.x - edge, r.y - edge, r.w + 2 * edge, r.h + 2 * edge},
                kFrameWidth * scale, kFocusColor);
}

}  // namespace engine::ui

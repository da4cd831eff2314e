#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

// A button that, when first active, takes its own button, finds its target (the single
// instance of Target in the scene) and calls Action on it when pressed. The my levels panel's
// buttons are each one of these, named for what they do.
template <class Target, void (Target::*Action)()>
class BoundButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<Target> target;

    void Start() override {
        button = gameObject().template GetComponent<engine::ui::Button>();
        target = engine::FindObjectOfType<Target>();
        if (button) button->onClick.AddListener([this] { Press(); });
    }
    void Press() {
        if (!target) target = engine::FindObjectOfType<Target>();
        if (Target* t = target.get()) (t->*Action)();
    }
};

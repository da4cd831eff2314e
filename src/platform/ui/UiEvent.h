#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

// A list of callbacks a widget calls when something happens to it (a click, a new value).
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

    // Calls a copy of the list, so a listener may add or remove listeners while it runs.
    void Invoke(Args... args) const {
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& listener : listeners)
            if (listener) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine::ui

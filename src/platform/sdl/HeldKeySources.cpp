/*
 * Keeps a set of the controls holding each key and reports the key to Input as down while its set
 * is not empty.
 */
#include "platform/sdl/HeldKeySources.h"

namespace engine {

void HeldKeySources::Press(Key key, KeySource source) {
    held[size_t(key)].insert(source);
    Publish(key);
}

void HeldKeySources::Release(Key key, KeySource source) {
    // Releasing a control that was not holding the key publishes nothing.
    if (held[size_t(key)].erase(source) > 0) Publish(key);
}

void HeldKeySources::ReleaseDevice(int device) {
    for (size_t k = 0; k < held.size(); ++k) {
        if (std::erase_if(held[k], [device](const KeySource& s) { return s.device == device; }) > 0)
            Publish(Key(k));
    }
}

void HeldKeySources::Publish(Key key) const {
    Input::SetKey(key, !held[size_t(key)].empty());
}

}  // namespace engine

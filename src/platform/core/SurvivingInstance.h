#pragma once
#include "platform/core/World.h"

namespace engine {

// For a component of which one copy lives for the whole run: the first copy becomes `instance`
// and survives scene loads; a later one (the scene that creates it loaded again) destroys its
// own object. Returns whether `self` is the instance.
template <class T>
bool ClaimSurvivingInstance(T* self, T*& instance) {
    if (instance && instance != self) {
        Destroy(self->object());
        return false;
    }
    instance = self;
    World::Current().DontDestroyOnLoad(self->object());
    return true;
}

}  // namespace engine

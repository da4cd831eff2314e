#pragma once
#include <vector>

#include "level/Level.h"

namespace engine {
class Object;
}

// The board's objects of a level: one per element, each from its kind's template at its cell
// (z 0), a fence with its count. Everything that lays out a board (a board file's scene, a
// players' level, the editor) builds through these.

// One object per element in the level's list order, which is then the order their components
// run in; the objects come back in that order, null where a template is missing. With a
// parent (the editor's "Holder"), every object is made its child.
std::vector<engine::Object*> CreateLevelObjects(const level::Level& level,
                                                engine::Object* parent = nullptr);

// The object of one element; null when its kind has no template.
engine::Object* CreateElementObject(const level::Element& element,
                                    engine::Object* parent = nullptr);

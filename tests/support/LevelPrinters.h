/*
 * Lets GoogleTest print elements and levels in failure messages; it finds these overloads through
 * the argument's namespace, so they must stay in level.
 */
#pragma once
#include <ostream>

#include "level/Level.h"

// Readable failures: an element as "Fence 4 -2 (12)".
namespace level {
inline void PrintTo(const Element& e, std::ostream* out) {
    *out << KindInfo(e.kind).objectName << " " << e.cell.x << " " << e.cell.y;
    if (e.specialValue) *out << " (" << e.specialValue << ")";
}
inline void PrintTo(const Level& l, std::ostream* out) {
    *out << "level of " << l.ElementCount() << " elements, goal " << l.goal;
}
}  // namespace level

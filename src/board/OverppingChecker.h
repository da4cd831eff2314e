#pragma once
#include "platform/core/World.h"

// Marks an object for the gameplay manager's developer-mode report of elements on top of
// each other. It has no behaviour. Elements do not carry one while they play, which would cost
// every element a component for a report that is off: the report marks them when it runs.
class OverppingChecker : public engine::Component {
public:
    // Gives a checker to every element of a kind a board can hold that has none yet: a root
    // object named after such a kind and tagged as it is, as its template makes it.
    static void MarkBoardElements(engine::World& world);
};

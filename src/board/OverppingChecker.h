#pragma once
#include "platform/core/World.h"

// Marks an object for the gameplay manager's developer-mode report of elements on top of
// each other. It has no behaviour.
class OverppingChecker : public engine::Component {};

#pragma once
#include "platform/core/World.h"

// Marks the line of a players' challenge row under its Level ID (the rating); no behaviour.
class PlayerLevelsCreatedText : public engine::Component {};

#pragma once
#include <string>

#include "board/DeathCause.h"
#include "platform/core/World.h"

// The line of a game-over panel that says what ended the play (crushed, caught, burnt, blown up,
// out of time); hidden when the play ended without a named cause.
class DeathCauseText : public engine::Component {
public:
    void Start() override;

    // The translation key of a cause, empty for none.
    static std::string KeyOf(DeathCause cause);
};

#pragma once
#include "platform/core/Object.h"
#include "platform/ui/UiBuilders.h"

class RankingLabel;

// The ranking and rating parts of the panels that end a play.
namespace content {

// A dark plate at `at` holding the player-centred ranking label (of class Label, a
// RankingLabel), the hint shown when its list is empty, and below the plate the field to enter
// the player's name with its save button, which reports the new name and shows the ranking
// again.
template <class Label>
Label* RankingColumn(engine::Object* box, const engine::ui::Layout& at);

// "Rate this level!" above a row of five star buttons (RateLevelHolder), centred at `at`.
void RatingRow(engine::Object* box, const engine::ui::Layout& at);

}  // namespace content

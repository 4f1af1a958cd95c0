#pragma once

#include "rules/seats.h"

#include <vector>

namespace corvana {

struct ClientState;
struct TableContext;
class ImageControl;

// The own hand's raised cards, in hand order. Raised is a flag per picture control; this is the
// one place that reads it for the play, the pass, the hints and the clock.
std::vector<CardSlot> RaisedOwnCards(const ClientState& state);

// Raises or lowers the own card picture of control ind and places it accordingly.
void SetRaised(TableContext& ctx, int ind, bool raised);

// Puts every raised card of the own hand back into the row.
void LowerAllRaised(TableContext& ctx);

// Element index of a display seat's card row; an index the row does not hold is a fault of the
// message being handled, never undefined behaviour.
ImageControl& CardPicture(TableContext& ctx, int seat, int index);

// Plays an effect from the card sound folder when the effects are on, at full volume.
void PlayCardEffect(TableContext& ctx, const char* file);

} // namespace corvana

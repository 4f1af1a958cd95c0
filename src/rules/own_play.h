#pragma once

#include "rules/card_code.h"
#include "rules/pai_type.h"
#include "rules/seats.h"

#include <optional>
#include <span>
#include <vector>

namespace corvana {

// What the own seat's raised cards make: the combination type (0 when they may not be played on
// the last play) and the cards in play order, highest face first, equal faces in hand order.
struct OwnPlay {
    PaiType type = pai::kNone;
    std::vector<CardSlot> cards;
};

// Judges the raised cards (given in hand order) against the play to beat. Any valid combination
// may lead (lastType 0); a follow must beat the last play by the rules.
OwnPlay JudgeOwnPlay(std::span<const CardSlot> raised, PaiType lastType,
                     std::span<const CardCode> lastCards);

// The server's account of an own one-card play (its suit and face) compared with the last own
// play packet: true when it names the one card that was sent.
bool EchoConfirmsOwnPlay(std::int32_t ownPKValue, std::int16_t ownPKCount, int suit, int face);

// The first hand entry (0 to count - 1) holding a card of that suit and face, or nothing: a
// hand without it has nothing to move to the table.
std::optional<int> FindEchoedCard(std::span<const CardSlot> hand, int suit, int face);

} // namespace corvana

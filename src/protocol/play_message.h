#pragma once

#include "protocol/game_packet.h"

#include <QtGlobal>
#include <array>
#include <span>

namespace corvana {

// The cards a play message can carry: a whole hand.
inline constexpr int kPlayedCardsMost = 27;

struct PlayedCard {
    quint8 Suit = 0; // suit mask
    quint8 Face = 0;
};

// MSG_PLAYED: a seat played or passed, and who acts next.
struct PlayMessage {
    quint8 SeatMask = 0;  // the actor
    quint8 TurnToken = 0; // for the own seat when it is named next; 0 drops the message
    quint8 NextMask = 0;  // the seat that acts next; with kind 1 also the trick's winner
    quint8 Kind = 0;      // 1, 9 and 10 close the trick, anything else goes on
    quint8 Count = 0;     // cards played; 0 is a pass
    quint8 PaiType = 0;   // the combination type
    std::array<PlayedCard, kPlayedCardsMost> Cards{};
    quint16 TrickPoints = 0;
    quint8 TrickWinnerMask = 0; // with kind 9, the winner that has no cards left

    // Card c of the play; an index outside the cards a message can carry faults.
    const PlayedCard& Card(int c) const;
};

PlayMessage DecodePlayMessage(const GamePacket& Msg);

// MSG_PLAY, the own seat's play (action 2): the combination type and one id byte per card, in
// the order given. The send routine adds the turn token. More than 24 cards or a type outside
// 1 to 18 is a mistake of the caller and throws std::invalid_argument.
GamePacket BuildPlayPacket(quint8 ownSeatMask, int paiType, std::span<const qint32> cards);

// MSG_PLAY, the own seat's pass (action 1), nothing else but the seat.
GamePacket BuildPassPacket(quint8 ownSeatMask);

} // namespace corvana

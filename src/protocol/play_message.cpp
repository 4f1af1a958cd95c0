/*
 * Reads the server's play message into a PlayMessage and builds the own seat's play and pass
 * packets. DecodePlayMessage copies fixed header bytes and then walks the card slots at four bytes
 * apiece. Both builders start from OwnPlayPacket and leave the turn token for the send routine to
 * fill in.
 */
#include "play_message.h"

#include "platform/handler_fault.h"
#include "protocol/message_catalogue.h"

#include <stdexcept>

namespace corvana {
namespace {

constexpr int kTurnTokenByte = 7;
constexpr int kNextByte = 11;
constexpr int kKindByte = 15; // the action in the client's play
constexpr int kCountByte = 17;
constexpr int kPaiTypeByte = 18;
constexpr int kFirstCardByte = 20; // 4 bytes a card from the server, 1 id byte a card to it
constexpr int kTrickPointsByte = 116;
constexpr int kTrickWinnerByte = 120;

constexpr quint8 kActionPass = 1;
constexpr quint8 kActionPlay = 2;
constexpr int kMostCardsSent = 24;
constexpr int kHighestPaiType = 18;

// Both outgoing packets start here, so a pass and a play differ only in the action byte and in
// what BuildPlayPacket adds afterwards.
GamePacket OwnPlayPacket(quint8 ownSeatMask, quint8 action) {
    GamePacket packet = NewClientPacket(MSG_PLAY, ownSeatMask);
    packet[kKindByte] = action;
    return packet;
}

} // namespace

// The bound is the array's length, not Count, so an index up to 26 succeeds even when fewer cards
// were played.
const PlayedCard& PlayMessage::Card(int c) const {
    if (c < 0 || c >= kPlayedCardsMost)
        throw HandlerFault("played card index outside the message");
    return Cards[static_cast<size_t>(c)];
}

PlayMessage DecodePlayMessage(const GamePacket& Msg) {
    PlayMessage play;
    play.SeatMask = ReadU8(Msg, kSeatMaskByte);
    play.TurnToken = ReadU8(Msg, kTurnTokenByte);
    play.NextMask = ReadU8(Msg, kNextByte);
    play.Kind = ReadU8(Msg, kKindByte);
    play.Count = ReadU8(Msg, kCountByte);
    play.PaiType = ReadU8(Msg, kPaiTypeByte);
    for (int c = 0; c < kPlayedCardsMost; ++c) {
        PlayedCard& card = play.Cards[static_cast<size_t>(c)];
        // Slot c starts at byte 20 + 4c: for c = 2 the suit is at byte 28 and the face at byte 29.
        card.Suit = ReadU8(Msg, kFirstCardByte + 4 * c);
        card.Face = ReadU8(Msg, kFirstCardByte + 4 * c + 1);
    }
    play.TrickPoints = ReadU16Le(Msg, kTrickPointsByte);
    play.TrickWinnerMask = ReadU8(Msg, kTrickWinnerByte);
    return play;
}

GamePacket BuildPlayPacket(quint8 ownSeatMask, int paiType, std::span<const qint32> cards) {
    if (cards.empty() || cards.size() > kMostCardsSent || paiType < 1 || paiType > kHighestPaiType)
        throw std::invalid_argument("a play packet needs 1 to 24 cards and a combination type");
    GamePacket packet = OwnPlayPacket(ownSeatMask, kActionPlay);
    packet[kCountByte] = static_cast<quint8>(cards.size());
    packet[kPaiTypeByte] = static_cast<quint8>(paiType);
    for (size_t k = 0; k < cards.size(); ++k)
        packet[kFirstCardByte + k] = static_cast<quint8>(static_cast<quint32>(cards[k]) >> 24);
    return packet;
}

GamePacket BuildPassPacket(quint8 ownSeatMask) {
    return OwnPlayPacket(ownSeatMask, kActionPass);
}

} // namespace corvana

/*
 * Builds the own seat's play and pass packets for MSG_PLAY on a zeroed packet, setting the type,
 * seat mask and action bytes directly; the send routine adds the turn token later.
 */
#include "play_packets.h"

#include "protocol/message_catalogue.h"

#include <stdexcept>

namespace corvana {
namespace {

constexpr int kActionByte = 15;
constexpr int kCountByte = 17;
constexpr int kPaiTypeByte = 18;
constexpr int kFirstCardByte = 20;
constexpr quint8 kActionPass = 1;
constexpr quint8 kActionPlay = 2;
constexpr int kMostCards = 24;
constexpr int kHighestPaiType = 18;

// Every other byte stays zero, so a pass carries only the type, the seat and action 1.
GamePacket PlayMessage(quint8 ownSeatMask, quint8 action) {
    GamePacket packet{};
    packet[kTypeByte] = MSG_PLAY;
    packet[kSeatMaskByte] = ownSeatMask;
    packet[kActionByte] = action;
    return packet;
}

} // namespace

GamePacket BuildPlayPacket(quint8 ownSeatMask, int paiType, std::span<const qint32> cards) {
    if (cards.empty() || cards.size() > kMostCards || paiType < 1 || paiType > kHighestPaiType)
        throw std::invalid_argument("a play packet needs 1 to 24 cards and a combination type");
    GamePacket packet = PlayMessage(ownSeatMask, kActionPlay);
    packet[kCountByte] = static_cast<quint8>(cards.size());
    packet[kPaiTypeByte] = static_cast<quint8>(paiType);
    for (size_t k = 0; k < cards.size(); ++k)
        packet[kFirstCardByte + k] = static_cast<quint8>(static_cast<quint32>(cards[k]) >> 24);
    return packet;
}

GamePacket BuildPassPacket(quint8 ownSeatMask) {
    return PlayMessage(ownSeatMask, kActionPass);
}

} // namespace corvana

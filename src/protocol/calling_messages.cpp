/*
 * Decodes the two calling messages from fixed byte offsets and builds the client's MSG_CALL answer
 * on a new client packet.
 */
#include "calling_messages.h"

#include "protocol/message_catalogue.h"

namespace corvana {
namespace {

constexpr int kChoiceByte = 11; // the banker flag in a calling turn
constexpr int kCalledCardByte = 12;
constexpr int kCalledFaceByte = 14;
constexpr int kCalledSuitByte = 15;

} // namespace

CallTurnMessage DecodeCallTurnMessage(const GamePacket& Msg) {
    return {.SeatMask = ReadU8(Msg, kSeatMaskByte), .Banker = ReadU8(Msg, kChoiceByte)};
}

CallResultMessage DecodeCallResultMessage(const GamePacket& Msg) {
    return {.SeatMask = ReadU8(Msg, kSeatMaskByte),
            .Choice = ReadU8(Msg, kChoiceByte),
            .CalledFace = ReadU8(Msg, kCalledFaceByte),
            .CalledSuit = ReadU8(Msg, kCalledSuitByte)};
}

GamePacket BuildCallPacket(quint8 ownSeatMask, CallChoice choice, qint32 called) {
    GamePacket packet = NewClientPacket(MSG_CALL, ownSeatMask);
    packet[kChoiceByte] = static_cast<quint8>(choice);
    // Only a call writes the called card's four bytes; a pass or roar leaves bytes 12 to 15 as the
    // new packet holds them.
    if (choice == CallChoice::Call)
        WriteI32Be(packet, kCalledCardByte, called);
    return packet;
}

} // namespace corvana

/*
 * Decodes the table's seating and notice messages into plain structs, each taken from fixed header
 * bytes or text fields. It also builds the own seat's ready and leave packets, which share
 * SeatStatusPacket and differ only in byte 15.
 */
#include "seating_messages.h"

#include "protocol/deal_message.h"
#include "protocol/message_catalogue.h"
#include "protocol/packet_text.h"

#include <algorithm>

namespace corvana {
namespace {

constexpr int kShiftedNameByte = 8;
constexpr int kCountdownByte = 9;
constexpr int kByte11 = 11; // its meaning goes with the message and the kind
constexpr int kShuffleNowByte = 13;
constexpr int kStatusByte = 15; // kind, ready flag or seat status
constexpr int kNameByte = 16;
constexpr int kNameLast = 31;
constexpr int kNoticeLast = 215;

constexpr quint8 kSeatStatusLeave = 0;
constexpr quint8 kSeatStatusReady = 1;

// When byte 8 is 1, the first name byte is lowered by one: 0x62 at byte 16 becomes 0x61. A shifted
// 0 would give -1 and is clamped to 0.
QByteArray DepartedUserId(const GamePacket& Msg) {
    int first = ReadU8(Msg, kNameByte);
    if (ReadU8(Msg, kShiftedNameByte) == 1)
        first -= 1;
    return QByteArray(1, static_cast<char>(std::max(first, 0))) +
           ReadTextBytes(Msg, kNameByte + 1, kNameLast);
}

GamePacket SeatStatusPacket(quint8 ownSeatMask, quint8 status) {
    GamePacket packet = NewClientPacket(MSG_SEAT_STATUS, ownSeatMask);
    packet[kStatusByte] = status;
    return packet;
}

} // namespace

StartCountdownMessage DecodeStartCountdownMessage(const GamePacket& Msg) {
    return {.Countdown = ReadU8(Msg, kCountdownByte)};
}

TableStatusMessage DecodeTableStatusMessage(const GamePacket& Msg) {
    // Byte 11 is copied into two fields because its meaning depends on Kind; the reader uses
    // whichever one applies.
    return {.StayMask = ReadU8(Msg, kSeatMaskByte),
            .ShuffleLater = ReadU8(Msg, kByte11),
            .NoticeMask = ReadU8(Msg, kByte11),
            .ShuffleNow = ReadU8(Msg, kShuffleNowByte),
            .Kind = ReadU8(Msg, kStatusByte),
            .HandId = DecodeHandId(Msg)};
}

PlayerLeftMessage DecodePlayerLeftMessage(const GamePacket& Msg) {
    return {.UserId = DepartedUserId(Msg), .QuickClock = ReadU8(Msg, kByte11)};
}

NoticeMessage DecodeNoticeMessage(const GamePacket& Msg) {
    return {.Text = ReadGbkText(Msg, kNameByte, kNoticeLast)};
}

ReadyMarkMessage DecodeReadyMarkMessage(const GamePacket& Msg) {
    // Here the name starts unshifted at byte 16, unlike in the player-left message.
    return {.UserId = ReadTextBytes(Msg, kNameByte, kNameLast), .Ready = ReadU8(Msg, kStatusByte)};
}

GamePacket BuildReadyPacket(quint8 ownSeatMask) {
    return SeatStatusPacket(ownSeatMask, kSeatStatusReady);
}

GamePacket BuildLeavePacket(quint8 ownSeatMask) {
    return SeatStatusPacket(ownSeatMask, kSeatStatusLeave);
}

} // namespace corvana

#pragma once

#include "protocol/checked_value.h"
#include "protocol/game_packet.h"

#include <QString>
#include <QtGlobal>

namespace corvana {

// MSG_START_COUNTDOWN: 2 starts the three-picture start countdown, anything else does nothing.
struct StartCountdownMessage {
    quint8 Countdown = 0;
};

// MSG_TABLE_STATUS. Kind 0 sets up the shuffle display, 1 closes purchases, 2 announces the next
// hand, anything else removes the seats short of coins.
struct TableStatusMessage {
    quint8 StayMask = 0;     // byte 6: with a coin shortage, the seats that stay
    quint8 ShuffleLater = 0; // byte 11 with kind 0: 1 defers the shuffle display
    quint8 NoticeMask = 0;   // byte 11 with a coin shortage: the seats told to change rooms
    quint8 ShuffleNow = 0;   // kind 0: 1 shows the shuffle display at once
    quint8 Kind = 0;
    CheckedValue<qint32> HandId; // kind 2: the next hand's id
};

// MSG_PLAYER_LEFT: the account name of the player who left.
struct PlayerLeftMessage {
    // The name's bytes, as the player record's account name is kept: byte 16 is always taken,
    // sent one higher when byte 8 is 1; the rest ends at a 0 byte. A first byte of 0 (or a
    // shifted 0) stays as a leading 0 byte, so the name can match no seat.
    QByteArray UserId;
    quint8 QuickClock = 0; // 1: the between-hands countdown starts at 10 instead of 15
};

// MSG_NOTICE: a server notice in GBK.
struct NoticeMessage {
    QString Text;
};

// MSG_READY_MARK: a player is (byte 15 = 1) or is not ready for the next hand.
struct ReadyMarkMessage {
    QByteArray UserId; // the account name's bytes, up to the first 0
    quint8 Ready = 0;
};

StartCountdownMessage DecodeStartCountdownMessage(const GamePacket& Msg);
TableStatusMessage DecodeTableStatusMessage(const GamePacket& Msg);
PlayerLeftMessage DecodePlayerLeftMessage(const GamePacket& Msg);
NoticeMessage DecodeNoticeMessage(const GamePacket& Msg);
ReadyMarkMessage DecodeReadyMarkMessage(const GamePacket& Msg);

// MSG_SEAT_STATUS, the own seat ready for the next hand: byte 15 = 1, nothing else but the seat.
GamePacket BuildReadyPacket(quint8 ownSeatMask);
// MSG_SEAT_STATUS, the own seat leaving the table: byte 15 = 0, nothing else but the seat.
GamePacket BuildLeavePacket(quint8 ownSeatMask);

} // namespace corvana

#pragma once

#include "protocol/checked_value.h"
#include "protocol/game_packet.h"

#include <QString>
#include <QtGlobal>

namespace corvana {

// MSG_CHAT from the server. The channel is signed 32-bit big-endian; a channel whose top bit is
// set does not fit and faults where it is taken.
struct ChatMessage {
    quint8 SenderMask = 0; // the low four bits of byte 6: the sender's seat, 0 for none
    // One character a byte from byte 217, at most 16, up to the first 0 byte: the sender's user
    // name, which names the seat when a seated player has it.
    QString SenderName;
    // 1 and 2 a stock phrase of that list, kChatKindEmoticon an emoticon, anything else a
    // typed line.
    quint8 Kind = 0;
    quint8 PhraseLine = 0;  // counted from 1
    quint8 WhisperMask = 0; // the seat spoken to; 0 for a line to everybody
    quint8 Emoticon = 0;
    // GBK from byte 16 up to the first 0 byte or past byte 215; a lead byte at 215 takes byte
    // 216 with it.
    QString Text;
    CheckedValue<qint32> Channel;
};

ChatMessage DecodeChatMessage(const GamePacket& Msg);

} // namespace corvana

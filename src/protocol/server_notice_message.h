#pragma once

#include "protocol/checked_value.h"
#include "protocol/game_packet.h"

#include <QString>
#include <QtGlobal>

namespace corvana {

// MSG_SERVER_NOTICE: a notice whose mode says what it is. The mode is 16 bits at byte 16 and
// must stay within 0..32767; the text is GBK from byte 18 to 255, for the award modes from
// byte 19. The coloured-marquee mode takes its colour from header bytes 9, 10 and 11.
struct ServerNoticeMessage {
    CheckedValue<qint32> Mode;
    QString Text;
    quint8 Red = 0;
    quint8 Green = 0;
    quint8 Blue = 0;
};

// The notice modes the client tells apart; any other mode is a system line.
enum ServerNoticeMode : qint32 {
    kNoticeJackpot = 1,
    kNoticeBranded = 5,
    kNoticeColouredMarquee = 6,
    kNoticeOwnPrize = 7,
    kNoticeWealthOdds = 8,
};

ServerNoticeMessage DecodeServerNoticeMessage(const GamePacket& Msg);

} // namespace corvana

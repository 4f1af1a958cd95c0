#pragma once

#include "platform/hooks.h"
#include "protocol/game_packet.h"

#include <QString>
#include <QtGlobal>

namespace corvana {

// Where the server's notices go.
struct ServerNoticeSteps : HookGroup {
    using HookGroup::HookGroup;

    Required<void(double value)> jackpot{*this, "ServerNoticeSteps::jackpot"};
    // The own prize of the hand just finished and its jade count as the server wrote it.
    Required<void(double ownPrize, const QString& jadeText)> ownPrize{
        *this, "ServerNoticeSteps::ownPrize"};
    Required<void(const QString& line)> addSysMsg{*this, "ServerNoticeSteps::addSysMsg"};
    // A marquee line; colour 0 keeps the marquee's own colours.
    Required<void(const QString& line, quint32 colour)> marquee{*this,
                                                                "ServerNoticeSteps::marquee"};
};

// MSG_SERVER_NOTICE, by mode: the jackpot (a text that is no number is ignored), a branded
// system line, a coloured marquee line, the own prize and jade award, the wealth odds (kept by
// a label the table never shows, so nothing happens), any other mode a system line. An own
// prize notice with fewer than four fields, or a prize or jade field that is no number, is a
// fault of the message.
void ServerNotice(const ServerNoticeSteps& steps, const GamePacket& Msg);

} // namespace corvana

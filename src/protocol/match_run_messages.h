#pragma once

#include "protocol/checked_value.h"
#include "protocol/game_packet.h"

#include <QString>
#include <QtGlobal>
#include <vector>

namespace corvana {

// MSG_MATCH_SIGNUP_RESULT: the run id at byte 16 and the start signed up for at 20 (32-bit
// little-endian, not negative), the result at 24 (1 signed up), the number signed up at 25
// (16-bit little-endian, at most 32767), the prize pool at 27 (32-bit, not negative) and the
// player's text from 31.
struct MatchSignUpResultMessage {
    CheckedValue<qint32> CId;
    CheckedValue<qint32> StartTime;
    quint8 Result = 0;
    CheckedValue<qint16> SignCount;
    CheckedValue<qint32> Pool;
    QString Text;
};

// MSG_MATCH_SIGNOUT_RESULT: the run id at 16, the result at 24 (1 signed out) and the text from
// 25; the start time at 20 is not used.
struct MatchSignOutResultMessage {
    CheckedValue<qint32> CId;
    quint8 Result = 0;
    QString Text;
};

// One run the player takes part in: id, start and state (2 running).
struct MatchMyListEntry {
    CheckedValue<qint32> CId;
    CheckedValue<qint32> StartTime;
    quint8 State = 0;
};

// MSG_MATCH_MY_LIST: n at byte 16, then n entries of nine bytes from 17. Only 28 entries fit
// the packet; a larger n gives a 29th entry whose fields are refused, so the entries before it
// are applied and the message ends there.
struct MatchMyListMessage {
    std::vector<MatchMyListEntry> Entries;
};

// MSG_MATCH_STATE: the run id at 16, its start at 20, the state at 24 (1 started, 2 ended with
// a ranking, 3 ended without one) and the text from 25.
struct MatchStateMessage {
    CheckedValue<qint32> CId;
    CheckedValue<qint32> StartTime;
    quint8 State = 0;
    QString Text;
};

MatchSignUpResultMessage DecodeMatchSignUpResultMessage(const GamePacket& Msg);
MatchSignOutResultMessage DecodeMatchSignOutResultMessage(const GamePacket& Msg);
MatchMyListMessage DecodeMatchMyListMessage(const GamePacket& Msg);
MatchStateMessage DecodeMatchStateMessage(const GamePacket& Msg);

} // namespace corvana

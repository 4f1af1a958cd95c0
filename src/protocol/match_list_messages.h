#pragma once

#include "protocol/checked_value.h"
#include "protocol/game_packet.h"
#include "protocol/packet_rows.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace corvana {

// A start time whose top byte is 0x80 or more stands for no start at all.
std::optional<qint32> ReadStartTime(const GamePacket& Msg, int at);

// One row of a ranking page: the player's name (GBK, at most 32 bytes) and score.
struct RankPageRow {
    QString RankName;
    CheckedValue<qint32> RankScore;
};

// MSG_MATCH_RANK_PAGE: rows first, first + 1, ... of the live ranking of the run CId started at
// STime. Rows of 36 bytes from byte 28; six fit in the packet.
struct RankPageMessage {
    CheckedValue<qint32> CId;
    CheckedValue<qint32> STime;
    quint16 first = 0;
    CheckedValue<qint16> count;
    PacketRows<RankPageRow> rows;
};

// One run of the run list: its id, start (none when absent), duration in seconds and the pool
// its prizes are reckoned from when no pool is given.
struct MatchListEntry {
    CheckedValue<qint32> CId;
    std::optional<qint32> STime;
    CheckedValue<qint32> Duration;
    CheckedValue<qint16> PoolBase;
};

// MSG_MATCH_LIST: the count at byte 16, then entries of 14 bytes from byte 17; 18 fit.
struct MatchListMessage {
    PacketRows<MatchListEntry> runs;
};

// MSG_MATCH_NEXT_RUN: the next match of run CId, its start (none when absent) and duration.
struct NextRunMessage {
    CheckedValue<qint32> CId;
    std::optional<qint32> NextStart;
    CheckedValue<qint32> NextDuration;
};

RankPageMessage DecodeRankPageMessage(const GamePacket& Msg);
MatchListMessage DecodeMatchListMessage(const GamePacket& Msg);
NextRunMessage DecodeNextRunMessage(const GamePacket& Msg);

} // namespace corvana

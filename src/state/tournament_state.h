#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

namespace corvana {

// One prize entry of a prize table: the rank label (第1名, 第4-10名), the prize text, and the
// jade share as text ("0.3"), empty when the entry pays no share of the pool.
struct PrizeColumn {
    QString Rank;
    QString Prize;
    QString Share;
};

// Prize entries from index 0; a run or definition without prizes holds one empty entry.
using PrizeTable = std::vector<PrizeColumn>;

// One tournament as the configuration file defines it.
struct MatchDef {
    qint32 MId = 0; // the id its run carries as CId
    QString MName;
    QString ex; // fee as written in the file
    QString FeeText;
    qint32 utl = 0; // player-number range utl-ut
    qint32 ut = 0;
    QString des;
    QString rl;
    QString pz; // prizes as written in the file
    PrizeTable PrizeTab{1};
    qint16 mtype = 0;
    QString rm;
};

// One stake-limit row of the configuration: a room number or "other", and its limit.
struct RoomChip {
    QString Room;
    qint32 Num = 0;
};

struct MatchRankRow {
    QString RankName;
    qint32 RankScore = 0;
};

// One tournament the server offers: its current match, the next one, the match that ended last
// and the previous match's champion. Start times are clock texts, durations seconds with their
// duration text beside them.
struct MatchRun {
    qint32 CId = 0; // the MId of its definition
    qint16 PoolBase = 0;
    bool CLastFlg = false;
    QString LastRankTime;
    PrizeTable LPrizeTab{1};
    qint32 LCount = 0;
    QString LStratTime;
    QString LFirstPri;
    QString nike;
    QString StratTime; // empty: no current match for this client
    qint32 Duration = 0;
    QString CurStrDuration;
    quint8 CPstate = 0; // 1 signed up
    qint32 SignCount = 0;
    PrizeTable PrizeTab{1};
    QString NextTime;
    qint32 NextDuration = 0;
    QString NextStrDuration;
    qint32 NextCount = 0;
    qint16 MatchIndex = 0; // index into AllMatch, 0 unbound
    quint8 CMstate = 0;    // 0 waiting, 1 running
    qint32 LeftSeconds = 0;
    double MyScore = 0;
    qint16 MyPlace = 0;
    std::vector<MatchRankRow> RankRows{1}; // element k is place k
    qint64 SignTick = 0;                   // monotonic ms, 0 none
    qint16 mtype = 0;
};

// Colours in 0x00BBGGRR order.
struct RankPageLayout {
    quint32 RankHeaderColor = 0xFFFE00;
    std::array<quint32, 4> RankColor{0x00E5FF, 0x00FF03, 0xFFFE00, 0xFFFFFF};
    qint16 RankRowHeight = 28;
    std::array<qint16, 3> RankColWidth{55, 160, 90};
    float RankLeft = 25.0F;
    float RankTop = 68.0F;
};

// The tournament front end; initMatchData puts all of it back to these start values, so a
// reconnection starts it from nothing. Tables keep an element 0 that is never an entry; the
// counts are their sizes less one. Ticks are monotonic milliseconds, 0 for none.
struct TournamentState {
    std::vector<MatchDef> AllMatch{1};
    std::vector<MatchRun> CurMatch{1};
    std::vector<MatchRun> CurMatchShow{1};

    QString MatchFileUrl;
    QString MatchFileName;
    QString Md5_Server;
    bool MatchCfgDownloading = false;
    bool MatchCfgLoaded = false;
    bool MatchCfgParsed = false;
    bool MyListReceived = false;
    bool MatchListReady = false;
    qint16 getCmd75_3 = 0;

    qint32 ServerTime = 0; // seconds since 1970-01-01 00:00, no time zone
    qint64 ServerTimeTick = 0;
    qint64 ServerTimeStepTick = 0;
    qint64 ServerTimeReqTick = 0;
    qint64 SortRequestTick = 0;
    qint32 RemindSeconds = 0;

    std::vector<QString> MatchBtnCaptions{1};
    qint64 MatchBtnCaptionTick = 0;

    RankPageLayout rankPage;

    qint16 AllMatchNum() const { return static_cast<qint16>(AllMatch.size() - 1); }
    qint16 CurMatchNum() const { return static_cast<qint16>(CurMatch.size() - 1); }
    qint16 CurMatchShowNum() const { return static_cast<qint16>(CurMatchShow.size() - 1); }
};

} // namespace corvana

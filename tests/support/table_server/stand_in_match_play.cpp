/*
 * Plays the client's part in the tournaments held by a StandInMatchRuns, which this class refers
 * to and changes but does not own. SignUpAnswer joins runs for the client. StartsDue starts every
 * match whose time has come: for the client's matches it begins a hand count in handsPlayed_, and
 * the others move at once to their next match. AfterHand counts each settled hand; at
 * kHandsPerMatch it sends the ranking, the final place, the end state and the next match, then
 * drops the count.
 */
#include "support/table_server/stand_in_match_play.h"

#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

namespace corvana::test {
namespace {

// The run id is read as a little-endian 32-bit value starting at byte 16 of the request.
constexpr int kRunIdByte = 16;
constexpr quint8 kAccepted = 1;
constexpr quint8 kRefused = 0;
constexpr quint8 kStarted = 1;
constexpr quint8 kEndedRanked = 2;

GamePacket State(const StandInMatchRuns::Run& run, quint8 state, const QString& text) {
    return ServerPacket(MSG_MATCH_STATE)
        .Set("id", run.cid)
        .Set("start", run.start)
        .Set("state", state)
        .Set("text", text);
}

GamePacket Rank(quint8 type, const StandInMatchRuns::Run& run, qint32 place, qint32 score) {
    return ServerPacket(type)
        .Set("id", run.cid)
        .Set("start", run.start)
        .Set("place", place)
        .Set("score", score);
}

} // namespace

StandInMatchPlay::StandInMatchPlay(StandInMatchRuns& runs) : runs_(runs) {}

GamePacket StandInMatchPlay::MyList() const {
    ServerPacket list(MSG_MATCH_MY_LIST);
    int n = 0;
    for (const StandInMatchRuns::Run& run : runs_.Runs()) {
        if (!run.ownSignedUp)
            continue;
        // Only the runs the client is in are listed, with state 2 while running and 0 otherwise;
        // "n" is set once the loop has counted them.
        list.Set("id", n, run.cid).Set("start", n, run.start).Set("state", n, run.running ? 2 : 0);
        ++n;
    }
    return list.Set("n", n);
}

GamePacket StandInMatchPlay::SignUpAnswer(const GamePacket& request) {
    const qint32 id = ReadI32Le(request, kRunIdByte);
    ServerPacket answer(MSG_MATCH_SIGNUP_RESULT);
    answer.Set("id", id);
    // Join refuses an unknown id and accepts a repeated sign-up without raising the count.
    if (!runs_.Join(id))
        return answer.Set("result", kRefused).Set("text", QStringLiteral("没有这个比赛"));
    // The run exists here because Join has just found it.
    const StandInMatchRuns::Run& run = *runs_.Find(id);
    return answer.Set("start", run.start)
        .Set("result", kAccepted)
        .Set("count", run.signedUp)
        .Set("pool", run.poolBase)
        .Set("text", QStringLiteral("报名成功，请准时参赛"));
}

std::vector<GamePacket> StandInMatchPlay::StartsDue(qint64 now) {
    std::vector<GamePacket> due;
    for (const StandInMatchRuns::Run& listed : runs_.Runs()) {
        if (listed.running || listed.start > now)
            continue;
        // A copy is taken because Start and NextMatch change the record in runs_, which would move
        // the start time the packets carry.
        const StandInMatchRuns::Run run = listed;
        runs_.Start(run.cid);
        if (run.ownSignedUp) {
            constexpr qint32 place = StandInMatchRuns::kOwnPlace;
            due.push_back(State(run, kStarted, QStringLiteral("请进入比赛桌")));
            due.push_back(Rank(MSG_MATCH_MY_RANK, run, place, StandInMatchRuns::ScoreOf(place)));
            // The count starts at 0, and AfterHand raises it before comparing, so with
            // kHandsPerMatch 2 the match ends on the second hand after its start.
            handsPlayed_[run.cid] = 0;
            continue;
        }
        due.push_back(State(run, kStarted, QStringLiteral("下一场比赛开始接受报名")));
        for (const GamePacket& next : runs_.NextMatch(run.cid, now, false))
            due.push_back(next);
    }
    return due;
}

std::vector<GamePacket> StandInMatchPlay::AfterHand(qint64 now) {
    std::vector<GamePacket> ended;
    for (auto it = handsPlayed_.begin(); it != handsPlayed_.end();) {
        // The hand just settled is counted first, then compared with the limit.
        if (++it->second < kHandsPerMatch) {
            ++it;
            continue;
        }
        const qint32 cid = it->first;
        // Copied before NextMatch moves the record's start on, so the final rank and end state
        // name the match that was played.
        const StandInMatchRuns::Run run = *runs_.Find(cid);
        constexpr qint32 place = StandInMatchRuns::kOwnPlace;
        // RankingOf gives nullopt only for an unknown run, which then adds no pages.
        for (const GamePacket& page : runs_.RankingOf(cid).value_or(std::vector<GamePacket>{}))
            ended.push_back(page);
        ended.push_back(Rank(MSG_MATCH_FINAL_RANK, run, place, StandInMatchRuns::ScoreOf(place)));
        ended.push_back(State(run, kEndedRanked, QStringLiteral("感谢参赛")));
        for (const GamePacket& next : runs_.NextMatch(cid, now, true))
            ended.push_back(next);
        // erase returns the following entry, so the loop goes on without skipping one.
        it = handsPlayed_.erase(it);
    }
    return ended;
}

} // namespace corvana::test

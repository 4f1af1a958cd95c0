#include "support/table_server/stand_in_match_play.h"

#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

namespace corvana::test {
namespace {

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

StandInMatchPlay::StandInMatchPlay(StandInMatchRuns& runs) : runs_(runs) {
    runs_.Join(Played().cid);
    runs_.Join(LeftEarly().cid);
}

GamePacket StandInMatchPlay::MyList() const {
    return ServerPacket(MSG_MATCH_MY_LIST)
        .Set("n", 2)
        .Set("id", 0, Played().cid)
        .Set("start", 0, Played().start)
        .Set("id", 1, LeftEarly().cid)
        .Set("start", 1, LeftEarly().start);
}

GamePacket StandInMatchPlay::SignUpAnswer(const GamePacket& request) {
    const qint32 id = ReadI32Le(request, kRunIdByte);
    ServerPacket answer(MSG_MATCH_SIGNUP_RESULT);
    answer.Set("id", id);
    if (!runs_.Join(id))
        return answer.Set("result", kRefused).Set("text", QStringLiteral("没有这个比赛"));
    const StandInMatchRuns::Run& run = *runs_.Find(id);
    return answer.Set("start", run.start)
        .Set("result", kAccepted)
        .Set("count", run.signedUp)
        .Set("pool", run.poolBase)
        .Set("text", QStringLiteral("报名成功，请准时参赛"));
}

std::vector<GamePacket> StandInMatchPlay::AfterHand(int hand) {
    constexpr qint32 place = StandInMatchRuns::kOwnPlace;
    if (hand == 1) {
        std::vector<GamePacket> started{
            State(Played(), kStarted, QStringLiteral("请进入比赛桌")),
            Rank(MSG_MATCH_MY_RANK, Played(), place, StandInMatchRuns::ScoreOf(place)),
            ServerPacket(MSG_MATCH_SIGNOUT_RESULT)
                .Set("id", LeftEarly().cid)
                .Set("start", LeftEarly().start)
                .Set("state", kAccepted)
                .Set("text", QStringLiteral("您已退出比赛"))};
        runs_.Leave(LeftEarly().cid);
        started.push_back(runs_.SignUpCount(LeftEarly().cid));
        return started;
    }
    if (hand == 2) {
        const qint32 cid = Played().cid;
        std::vector<GamePacket> end = runs_.RankingOf(cid).value_or(std::vector<GamePacket>{});
        end.push_back(
            Rank(MSG_MATCH_FINAL_RANK, Played(), place, StandInMatchRuns::ScoreOf(place)));
        end.push_back(State(Played(), kEndedRanked, QStringLiteral("感谢参赛")));
        for (const GamePacket& next : runs_.NextMatch(cid))
            end.push_back(next);
        return end;
    }
    return {};
}

} // namespace corvana::test

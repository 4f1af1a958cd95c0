#include "support/table_server/stand_in_match_runs.h"

#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

#include <algorithm>

namespace corvana::test {
namespace {

constexpr int kRunIdByte = 16;
constexpr quint8 kAccepted = 1;
constexpr quint8 kRefused = 0;
constexpr quint8 kStarted = 1;
constexpr quint8 kEndedRanked = 2;

const StandInMatchRuns::Run& Played() {
    return StandInMatchRuns::kRuns[0];
}

const StandInMatchRuns::Run& LeftEarly() {
    return StandInMatchRuns::kRuns[1];
}

GamePacket State(const StandInMatchRuns::Run& run, quint8 state, const QString& text) {
    return ServerPacket(MSG_MATCH_STATE)
        .Set("id", run.id)
        .Set("start", run.start)
        .Set("state", state)
        .Set("text", text);
}

GamePacket Rank(quint8 type, qint32 place, qint32 score) {
    return ServerPacket(type)
        .Set("id", Played().id)
        .Set("start", Played().start)
        .Set("place", place)
        .Set("score", score);
}

} // namespace

GamePacket StandInMatchRuns::MyList() const {
    return ServerPacket(MSG_MATCH_MY_LIST)
        .Set("n", 2)
        .Set("id", 0, Played().id)
        .Set("start", 0, Played().start)
        .Set("id", 1, LeftEarly().id)
        .Set("start", 1, LeftEarly().start);
}

GamePacket StandInMatchRuns::SignUpAnswer(const GamePacket& request) const {
    const qint32 id = ReadI32Le(request, kRunIdByte);
    const auto run =
        std::find_if(kRuns.begin(), kRuns.end(), [id](const Run& r) { return r.id == id; });
    ServerPacket answer(MSG_MATCH_SIGNUP_RESULT);
    answer.Set("id", id);
    if (run == kRuns.end())
        return answer.Set("result", kRefused).Set("text", QStringLiteral("没有这个比赛"));
    return answer.Set("start", run->start)
        .Set("result", kAccepted)
        .Set("count", kSignedUp + 1)
        .Set("pool", kPool)
        .Set("text", QStringLiteral("报名成功，请准时参赛"));
}

std::vector<GamePacket> StandInMatchRuns::AfterHand(int hand) const {
    if (hand == 1)
        return {State(Played(), kStarted, QStringLiteral("请进入比赛桌")),
                Rank(MSG_MATCH_MY_RANK, 5, 120),
                ServerPacket(MSG_MATCH_SIGNOUT_RESULT)
                    .Set("id", LeftEarly().id)
                    .Set("start", LeftEarly().start)
                    .Set("state", kAccepted)
                    .Set("text", QStringLiteral("您已退出比赛"))};
    if (hand == 2)
        return {Rank(MSG_MATCH_FINAL_RANK, kFinalPlace, kFinalScore),
                State(Played(), kEndedRanked, QStringLiteral("感谢参赛"))};
    return {};
}

} // namespace corvana::test

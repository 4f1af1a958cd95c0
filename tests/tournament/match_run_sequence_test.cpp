// The stand-in server's tournament sequence over loopback: a seat plays two hands and signs up
// for a run, and the assembled client applies every tournament message the server sent, in
// order, to its records.
#include "protocol/match_config_messages.h"
#include "recording_match_view.h"
#include "support/table_fixture.h"
#include "support/table_server/hand_server.h"
#include "support/table_server/stand_in_match_play.h"
#include "support/table_server/stand_in_tournament.h"
#include "tools/simple_player.h"
#include "tournament/match_lookups.h"
#include "tournament/time_texts.h"

#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

constexpr quint8 kSeat = 1;
constexpr qint32 kSignUpRun = 103;
constexpr int kRunIdByte = 16;

// A seat on loopback that plays with SimplePlayer, asks to sign up for a run once it is in and,
// unless told not to, asks for the ranking of the first match that starts.
class SigningSeat {
public:
    explicit SigningSeat(bool asksRanking = true) : rankingAsked_(!asksRanking) {}

    bool Connect(quint16 port) {
        QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { Read(); });
        socket_.connectToHost(QHostAddress::LocalHost, port);
        if (!socket_.waitForConnected(5000))
            return false;
        GamePacket login{};
        login[kTypeByte] = MSG_LOGIN;
        login[16] = 'a';
        Send(login);
        return true;
    }

    const std::vector<GamePacket>& Seen() const { return seen_; }

private:
    void Send(const GamePacket& packet) {
        socket_.write(reinterpret_cast<const char*>(packet.data()), kPacketSize);
    }

    void Read() {
        inbox_ += socket_.readAll();
        while (inbox_.size() >= kPacketSize) {
            GamePacket packet;
            std::copy_n(inbox_.constData(), kPacketSize, reinterpret_cast<char*>(packet.data()));
            inbox_.remove(0, kPacketSize);
            seen_.push_back(packet);
            if (MessageType(packet) == MSG_LOGIN_REPLY)
                Send(BuildMatchSignUpPacket(kSignUpRun));
            if (MessageType(packet) == MSG_MATCH_STATE && !rankingAsked_) {
                rankingAsked_ = true;
                Send(BuildMatchRankRequestPacket(ReadI32Le(packet, kRunIdByte)));
            }
            for (const GamePacket& answer : player_.OnServerPacket(packet))
                Send(answer);
        }
    }

    QTcpSocket socket_;
    QByteArray inbox_;
    std::vector<GamePacket> seen_;
    SimplePlayer player_{kSeat};
    bool rankingAsked_ = false;
};

bool IsTournamentMessage(const GamePacket& packet) {
    return MessageType(packet) >= 72 && MessageType(packet) <= 99;
}

int SeenStates(const SigningSeat& seat) {
    return static_cast<int>(
        std::count_if(seat.Seen().begin(), seat.Seen().end(),
                      [](const auto& p) { return MessageType(p) == MSG_MATCH_STATE; }));
}

// The runs as the run list gives them and its first page binds them to their definitions.
void ListRuns(TournamentState& t, const std::vector<StandInMatchRuns::Run>& runs) {
    t.CurMatch.resize(1);
    for (const StandInMatchRuns::Run& listed : runs) {
        MatchRun run;
        run.CId = listed.cid;
        run.StratTime = TimeNumToStr(listed.start, true);
        run.SignCount = StandInMatchPlay::kSignedUp;
        run.MatchIndex = GetAllMatchIndex(t, listed.cid);
        run.PrizeTab = t.AllMatch[static_cast<size_t>(run.MatchIndex)].PrizeTab;
        t.CurMatch.push_back(run);
    }
}

// A seat plays two hands against the server, whose tournament messages the assembled client
// then takes in order, as it would have taken them at the table.
class MatchRunSequence : public testing::Test {
protected:
    void PlayTwoHands(bool asksRanking) {
        SigningSeat seat(asksRanking);
        ASSERT_TRUE(seat.Connect(server.Port()));
        // The match ends after the second hand with the sequence's last message.
        ASSERT_TRUE(QTest::qWaitFor([&] { return SeenStates(seat) == 2; }, 40000));
        ASSERT_NE(server.Game(), nullptr);
        EXPECT_EQ(server.Game()->Violations(), QStringList());
        ASSERT_NE(server.MatchRuns(), nullptr);
        // The runs as they were listed: the server moves a run's start only after a later hand.
        runs = server.MatchRuns()->Runs();

        // The client holds the configuration the message names, so it reads its own copy.
        ASSERT_TRUE(QDir(table.dataDir.path()).mkdir(QStringLiteral("match-config")));
        QFile local(table.dataDir.filePath(QStringLiteral("match-config/match_cfg.xml")));
        ASSERT_TRUE(local.open(QIODevice::WriteOnly));
        local.write(StandInTournament::ConfigFile());
        local.close();
        table.app.match.chat.addSysMsg = [this](const QString& line) { lines << line; };
        recorder.showFirstListPage = [] { return true; };
        for (const GamePacket& packet : seat.Seen()) {
            if (!IsTournamentMessage(packet))
                continue;
            if (MessageType(packet) == MSG_MATCH_MY_LIST)
                ListRuns(t, runs);
            table.Receive(packet);
        }
    }

    HandServer server{{.humanMask = kSeat,
                       .seed = 5,
                       .turnSeconds = 3,
                       .hands = 2,
                       .matchConfigUrl = QStringLiteral("http://127.0.0.1:9/") +
                                         QLatin1String(StandInTournament::kConfigPath),
                       .matchRuns = true}};
    std::vector<StandInMatchRuns::Run> runs;
    TableFixture table{kLargeTableScreen};
    RecordingMatchView recorder{table.app.match};
    TournamentState& t = table.state.tournament;
    QStringList lines;
};

TEST_F(MatchRunSequence, TheServersRunsSignUpsAndResultsReachTheRecords) {
    ASSERT_TRUE(server.Listen());
    PlayTwoHands(true);
    ASSERT_FALSE(HasFatalFailure());
    const QString playedStart = TimeNumToStr(runs[0].start, true);
    const QString signUpStart = TimeNumToStr(runs[2].start, true);

    ASSERT_EQ(t.CurMatchNum(), 3);
    EXPECT_TRUE(t.MatchListReady);
    const MatchRun& played = t.CurMatch[1];
    EXPECT_TRUE(played.StratTime.isEmpty());
    EXPECT_EQ(played.LastRankTime, playedStart);
    EXPECT_EQ(played.LCount, StandInMatchPlay::kSignedUp);
    EXPECT_EQ(played.MyPlace, StandInMatchRuns::kOwnPlace);
    EXPECT_EQ(played.MyScore, StandInMatchRuns::ScoreOf(StandInMatchRuns::kOwnPlace));
    EXPECT_EQ(played.CPstate, 0);
    EXPECT_EQ(played.LPrizeTab.size(), played.PrizeTab.size());
    // The ranking asked for while the match ran: every place of the server's ranking.
    const std::vector<QString> ranked = server.MatchRuns()->RankingNames();
    ASSERT_EQ(played.RankRows.size(), ranked.size() + 1);
    EXPECT_EQ(played.RankRows[1].RankName, ranked.front());
    EXPECT_EQ(played.RankRows[1].RankScore, StandInMatchRuns::ScoreOf(1));
    const MatchRun& leftEarly = t.CurMatch[2];
    EXPECT_EQ(leftEarly.CPstate, 0);
    EXPECT_NE(leftEarly.SignTick, 0);
    const MatchRun& signedUp = t.CurMatch[3];
    EXPECT_EQ(signedUp.CPstate, 1);
    EXPECT_EQ(signedUp.SignCount, StandInMatchPlay::kSignedUp + 1);
    EXPECT_EQ(signedUp.PrizeTab[0].Prize, QStringLiteral("5000个翡翠")); // half the pool

    EXPECT_TRUE(lines.contains(QStringLiteral("报名(%1)：报名成功，请准时参赛").arg(signUpStart)));
    EXPECT_TRUE(lines.contains(playedStart + QStringLiteral("比赛开始了！")));
    EXPECT_TRUE(lines.contains(QStringLiteral("您已退出比赛")));
    const qsizetype congratulation =
        lines.indexOf(QStringLiteral("恭喜您在%1开始的比赛中取得第%2名!")
                          .arg(playedStart)
                          .arg(StandInMatchRuns::kOwnPlace));
    ASSERT_GE(congratulation, 0);
    ASSERT_LT(congratulation + 1, lines.size());
    EXPECT_TRUE(lines[congratulation + 1].startsWith(QStringLiteral("获得")));
    EXPECT_EQ(lines.last(), QStringLiteral("感谢参赛"));
}

// A player who never looked at the ranking while the match ran finds its final standings after
// the end, the own row where the final place says and with the final score.
TEST_F(MatchRunSequence, AMatchsEndBringsItsFinalRankingWithTheOwnPlaceInIt) {
    ASSERT_TRUE(server.Listen());
    PlayTwoHands(false);
    ASSERT_FALSE(HasFatalFailure());
    const MatchRun& played = t.CurMatch[1];
    const std::vector<QString> ranked = server.MatchRuns()->RankingNames();
    ASSERT_EQ(played.RankRows.size(), ranked.size() + 1);
    ASSERT_EQ(played.MyPlace, StandInMatchRuns::kOwnPlace);
    const MatchRankRow& own = played.RankRows[static_cast<size_t>(played.MyPlace)];
    EXPECT_EQ(own.RankName, ranked[static_cast<size_t>(played.MyPlace - 1)]);
    EXPECT_EQ(own.RankScore, played.MyScore);
}

} // namespace
} // namespace corvana::test

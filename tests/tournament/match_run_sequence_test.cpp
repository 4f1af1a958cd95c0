// The stand-in server's tournament sequence over loopback: a seat signs up for two runs, the first
// run's match starts at its start time and ends after the seat's hands, and the assembled client
// applies every tournament message the server sent, in order, to its records.
#include "protocol/match_config_messages.h"
#include "recording_match_view.h"
#include "support/table_fixture.h"
#include "support/table_server/hand_server.h"
#include "support/table_server/stand_in_match_runs.h"
#include "support/table_server/stand_in_tournament.h"
#include "tools/simple_player.h"
#include "tournament/match_binding.h"
#include "tournament/match_button_lines.h"
#include "tournament/time_texts.h"

#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

constexpr quint8 kSeat = 1;
constexpr qint32 kPlayedRun = 101;
constexpr qint32 kSignUpRun = 103;
constexpr int kRunIdByte = 16;
constexpr int kMatchStateByte = 24;

// A seat on loopback that plays with SimplePlayer, asks to sign up for its runs once it is in
// and, unless told not to, asks for the ranking of the first match that starts.
class SigningSeat {
public:
    explicit SigningSeat(bool asksRanking = true,
                         std::vector<qint32> runs = {kPlayedRun, kSignUpRun})
        : runs_(std::move(runs)), rankingAsked_(!asksRanking) {}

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
    // The server's clock when the first match's start arrived.
    qint64 StartSeenAt() const { return startSeenAt_; }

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
                for (const qint32 run : runs_)
                    Send(BuildMatchSignUpPacket(run));
            if (MessageType(packet) == MSG_MATCH_STATE && startSeenAt_ == 0)
                startSeenAt_ = StandInTournament::ServerClock();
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
    std::vector<qint32> runs_;
    bool rankingAsked_ = false;
    qint64 startSeenAt_ = 0;
};

bool IsTournamentMessage(const GamePacket& packet) {
    return MessageType(packet) >= 72 && MessageType(packet) <= 99;
}

const GamePacket* FirstSeen(const SigningSeat& seat, quint8 type) {
    const auto found = std::find_if(seat.Seen().begin(), seat.Seen().end(),
                                    [type](const auto& p) { return MessageType(p) == type; });
    return found == seat.Seen().end() ? nullptr : &*found;
}

int Seen(const SigningSeat& seat, quint8 type) {
    return static_cast<int>(
        std::count_if(seat.Seen().begin(), seat.Seen().end(),
                      [type](const auto& p) { return MessageType(p) == type; }));
}

// A seat plays hands against the server until the first run's match has ended; the assembled
// client then takes the server's tournament messages in order, as it would have taken them at
// the table.
class MatchRunSequence : public testing::Test {
protected:
    void PlayTheMatch(bool asksRanking) {
        SigningSeat seat(asksRanking);
        ASSERT_TRUE(seat.Connect(server.Port()));
        // The runs as they stood once the seat had signed up: the played run moves on to its
        // next match at its end.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const StandInMatchRuns* runs = server.MatchRuns();
            return runs != nullptr && runs->Find(kSignUpRun)->ownSignedUp;
        }));
        listed = server.MatchRuns()->Runs();
        // The match ends after the seat's hands, and the run's next match comes last.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Seen(seat, MSG_MATCH_STATE) == 2 && Seen(seat, MSG_MATCH_NEXT_RUN) == 1; },
            40000));
        // Its champion follows between hands; the server announces no match the seat did not
        // see start.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Seen(seat, MSG_MATCH_CHAMPION) > 0; }, 40000));
        for (const GamePacket& packet : seat.Seen()) {
            const std::pair match{ReadI32Le(packet, kRunIdByte), ReadI32Le(packet, 20)};
            if (MessageType(packet) == MSG_MATCH_STATE && packet[kMatchStateByte] == 1)
                startsSeen.push_back(match);
            if (MessageType(packet) == MSG_MATCH_CHAMPION)
                championsSeen.push_back(match);
        }
        ASSERT_NE(server.Game(), nullptr);
        EXPECT_EQ(server.Game()->Violations(), QStringList());
        startSeenAt = seat.StartSeenAt();
        ApplySeen(seat);
    }

    // The assembled client takes the tournament messages the seat was sent, in order.
    void ApplySeen(const SigningSeat& seat) {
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
            // The first list page binds the runs to their definitions.
            if (MessageType(packet) == MSG_MATCH_MY_LIST)
                BindMatchRuns(t);
            table.Receive(packet);
        }
    }

    HandServer server{{.humanMask = kSeat,
                       .seed = 5,
                       .turnSeconds = 3,
                       .hands = 0,
                       .matchConfigUrl = QStringLiteral("http://127.0.0.1:9/") +
                                         QLatin1String(StandInTournament::kConfigPath),
                       .matchRuns = true,
                       .firstMatchInSeconds = 1}};
    std::vector<StandInMatchRuns::Run> listed;
    qint64 startSeenAt = 0;
    // Matches as (run, start) the seat saw start, and those whose champion it was told.
    std::vector<std::pair<qint32, qint32>> startsSeen;
    std::vector<std::pair<qint32, qint32>> championsSeen;
    TableFixture table{kLargeTableScreen};
    RecordingMatchView recorder{table.app.match};
    TournamentState& t = table.state.tournament;
    QStringList lines;
};

TEST_F(MatchRunSequence, TheServersRunsSignUpsAndResultsReachTheRecords) {
    ASSERT_TRUE(server.Listen());
    PlayTheMatch(true);
    ASSERT_FALSE(HasFatalFailure());
    const StandInMatchRuns& runs = *server.MatchRuns();
    const QString playedStart = TimeNumToStr(listed[0].start, true);
    const QString signUpStart = TimeNumToStr(listed[2].start, true);
    // The match started when its start time came, not before.
    EXPECT_GE(startSeenAt, listed[0].start);

    ASSERT_EQ(t.CurMatchNum(), 3);
    EXPECT_TRUE(t.MatchListReady);
    // Every run's count is the server's, the player's sign-ups included.
    for (size_t i = 0; i < runs.Runs().size(); ++i) {
        SCOPED_TRACE(runs.Runs()[i].cid);
        EXPECT_EQ(t.CurMatch[i + 1].SignCount, runs.Runs()[i].signedUp);
    }
    const MatchRun& played = t.CurMatch[1];
    EXPECT_EQ(played.StratTime,
              TimeNumToStr(listed[0].start + StandInMatchRuns::PeriodOf(listed[0]), true))
        << "the run's next match";
    EXPECT_EQ(played.LastRankTime, playedStart);
    // The champion of his match: the list's card over its row names his place.
    EXPECT_EQ(championsSeen.front(), std::pair(kPlayedRun, listed[0].start));
    for (const auto& champion : championsSeen)
        EXPECT_NE(std::find(startsSeen.begin(), startsSeen.end(), champion), startsSeen.end())
            << "the champion of run " << champion.first << "'s match at "
            << TimeNumToStr(champion.second, true).toStdString() << ", which never started";
    EXPECT_TRUE(played.CLastFlg);
    EXPECT_EQ(played.LStratTime, played.LastRankTime);
    EXPECT_EQ(played.MyPlace, StandInMatchRuns::kOwnPlace);
    EXPECT_EQ(played.MyScore, StandInMatchRuns::ScoreOf(StandInMatchRuns::kOwnPlace));
    EXPECT_EQ(played.CPstate, 0);
    EXPECT_EQ(played.LPrizeTab.size(), played.PrizeTab.size());
    // The ranking asked for while the match ran: every player signed up, in the server's order.
    const std::vector<QString> ranked = runs.RankingNames(listed[0]);
    EXPECT_EQ(played.LCount, static_cast<qint32>(ranked.size()));
    ASSERT_EQ(played.RankRows.size(), ranked.size() + 1);
    EXPECT_EQ(played.RankRows[1].RankName, ranked.front());
    EXPECT_EQ(played.RankRows[1].RankScore, StandInMatchRuns::ScoreOf(1));
    // A run the seat did not sign up for: the player is not in it.
    EXPECT_EQ(t.CurMatch[2].CPstate, 0);
    const MatchRun& signedUp = t.CurMatch[3];
    EXPECT_EQ(signedUp.CPstate, 1);
    // Half the pool, the same as the list worked out before the sign-up.
    EXPECT_EQ(signedUp.PrizeTab[0].Prize, QStringLiteral("2500个翡翠"));

    EXPECT_TRUE(lines.contains(QStringLiteral("报名(%1)：报名成功，请准时参赛").arg(signUpStart)));
    EXPECT_TRUE(lines.contains(playedStart + QStringLiteral("比赛开始了！")));
    const qsizetype congratulation =
        lines.indexOf(QStringLiteral("恭喜您在%1开始的比赛中取得第%2名!")
                          .arg(playedStart)
                          .arg(StandInMatchRuns::kOwnPlace));
    ASSERT_GE(congratulation, 0);
    ASSERT_LT(congratulation + 1, lines.size());
    EXPECT_TRUE(lines[congratulation + 1].startsWith(QStringLiteral("获得")));
    EXPECT_GT(lines.indexOf(QStringLiteral("感谢参赛")), congratulation);
}

// A player who never looked at the ranking while the match ran finds its final standings after
// the end, the own row where the final place says and with the final score.
TEST_F(MatchRunSequence, AMatchsEndBringsItsFinalRankingWithTheOwnPlaceInIt) {
    ASSERT_TRUE(server.Listen());
    PlayTheMatch(false);
    ASSERT_FALSE(HasFatalFailure());
    const MatchRun& played = t.CurMatch[1];
    const std::vector<QString> ranked = server.MatchRuns()->RankingNames(listed[0]);
    ASSERT_EQ(played.RankRows.size(), ranked.size() + 1);
    ASSERT_EQ(played.MyPlace, StandInMatchRuns::kOwnPlace);
    const MatchRankRow& own = played.RankRows[static_cast<size_t>(played.MyPlace)];
    EXPECT_EQ(own.RankName, ranked[static_cast<size_t>(played.MyPlace - 1)]);
    EXPECT_EQ(own.RankScore, played.MyScore);
}

// A player who signs up for nothing is in no run: the server lists none of his, starts the first
// run's match without him when its start time comes, so its row does not wait past its start,
// and moves the run on to its next match; the tournament button never shows him a score or a
// place.
TEST_F(MatchRunSequence, AMatchStartsAtItsTimeWithoutAPlayerWhoDidNotSignUp) {
    ASSERT_TRUE(server.Listen());
    SigningSeat seat(false, {});
    ASSERT_TRUE(seat.Connect(server.Port()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.MatchRuns() != nullptr; }));
    const StandInMatchRuns::Run first = server.MatchRuns()->Runs().front();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Seen(seat, MSG_MATCH_NEXT_RUN) == 1; }, 10000))
        << "the first run's start time passed unannounced";
    EXPECT_GE(seat.StartSeenAt(), first.start);

    const GamePacket* mine = FirstSeen(seat, MSG_MATCH_MY_LIST);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ((*mine)[16], 0) << "the player is in runs he never signed up for";
    EXPECT_EQ(Seen(seat, MSG_MATCH_MY_RANK), 0);
    const GamePacket* started = FirstSeen(seat, MSG_MATCH_STATE);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(ReadI32Le(*started, kRunIdByte), first.cid);
    EXPECT_EQ(ReadI32Le(*started, 20), first.start);
    const GamePacket* next = FirstSeen(seat, MSG_MATCH_NEXT_RUN);
    EXPECT_EQ(ReadI32Le(*next, kRunIdByte), first.cid);
    EXPECT_EQ(ReadI32Le(*next, 20), first.start + StandInMatchRuns::PeriodOf(first));

    ApplySeen(seat);
    const MatchRun& run = t.CurMatch[1];
    EXPECT_EQ(run.StratTime, TimeNumToStr(first.start + StandInMatchRuns::PeriodOf(first), true));
    EXPECT_EQ(run.CPstate, 0);
    EXPECT_EQ(run.CMstate, 0);
    BuildMatchBtnCaptions(t, TimeNumToStr(StandInTournament::ServerClock(), true));
    EXPECT_EQ(t.MatchBtnCaptions.back(), QStringLiteral(" 点击报名"));
}

} // namespace
} // namespace corvana::test

// Hostile packets against the real handlers: the client as the program assembles it, on a
// laid-out table with a hand in play and a tournament under way, takes thousands of random
// messages of every type it routes, each followed by a second of the tournament's clock, and
// after each one the table must still make sense and nothing may have escaped the trap. The run
// is seeded, so a failure names the seed and the packet and replays exactly.
#include "platform/md5.h"
#include "protocol/message_catalogue.h"
#include "protocol/packet_rings.h"
#include "protocol/seating_messages.h"
#include "seating/table_notices.h"
#include "support/hostile/hostile_packets.h"
#include "support/table_fixture.h"
#include "support/table_server/seating_script.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/stand_in_match_runs.h"
#include "support/table_server/stand_in_tournament.h"
#include "support/table_server/table_server.h"
#include "tournament/match_config_download.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace corvana::test {
namespace {

constexpr quint8 kOwnMask = 4;

// The run's length and seed, longer runs from the environment (scripts/fuzz-handlers).
int EnvOr(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

std::vector<quint8> RoutedServerTypes(const Dispatcher& dispatcher) {
    std::vector<quint8> types;
    for (const MessageInfo& info : MessageCatalogue())
        if (info.direction == Direction::ServerToClient && dispatcher.HasRoute(info.handler))
            types.push_back(info.type);
    return types;
}

// What must hold after any message, however broken: the violations found, empty when sound.
std::vector<std::string> Violations(TableFixture& table) {
    std::vector<std::string> found;
    const HandTableState& view = table.state.view;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (const auto* rows : {&view.TableCards, &view.PrevTableCards}) {
            const int count = (*rows)[static_cast<size_t>(seat)][kTableCount];
            if (count < 0 || count > kTableCount)
                found.push_back("table row of seat " + std::to_string(seat) + " counts " +
                                std::to_string(count));
        }
        const int played = view.SeatPlayedCount[static_cast<size_t>(seat)];
        if (played < 0 || played > kHandSize)
            found.push_back("seat " + std::to_string(seat) + " played " + std::to_string(played));
    }
    for (int card = 0; card < kHandSize; ++card)
        if (view.Raised[static_cast<size_t>(card)] && !table.form.cardImage0.Exists(card))
            found.push_back("raised flag on missing picture " + std::to_string(card));
    if (view.LastPlaySeat < 0 || view.LastPlaySeat >= kSeatCount)
        found.push_back("last play by seat " + std::to_string(view.LastPlaySeat));
    const qint16 blinkSteps = table.state.chat.ChatBlinkSteps;
    if (blinkSteps < 0 || blinkSteps > 8)
        found.push_back("chat button blinks " + std::to_string(blinkSteps) + " steps");
    const int bombs = view.BombLog.back();
    if (bombs < 0 || bombs > 30)
        found.push_back("bomb log counts " + std::to_string(bombs));
    return found;
}

// The tournament the fuzz run starts from. The runs and the definitions they are bound to carry
// ids and starts that the hostile packets use (edge numbers), so the run messages find them. The
// first run is joined and under way, as long as a 32-bit duration allows, from a start later in
// the day than the server's clock; the prizes share the pool in jade, one by a share longer than
// any double, and the runs' pools from the list are 0 or at their edges.
const QString kConfigName = QStringLiteral("match_cfg.xml");
constexpr qint32 kEdge = 0x7FFFFFFF;

QByteArray FuzzConfigFile() {
    const QByteArray giantShare(400, '9');
    const auto definition = [](int n, qint32 id, const QByteArray& pz) {
        return QStringLiteral(R"(<m%1 id="%2" na="赛%1" rm="提醒" mtype="1" ex="g:100" ut="100" )"
                              R"(utl="4" des="说明" rl="规则" pz="%3"/>)")
            .arg(n)
            .arg(id)
            .arg(QString::fromLatin1(pz))
            .toUtf8();
    };
    return "<config><room_chip n=\"1\"><roomchipnum1 id=\"other\" num=\"3\"/></room_chip>"
           "<matchinfo n=\"4\">" +
           definition(1, kEdge, "1;1:" + giantShare + "|2-3;1:0.5;g:100") +
           definition(2, 1, "1;1:0.3|2;g:500") + definition(3, 0x7F, "1;1:1.5|2-9;1:0.01") +
           definition(4, 0x7FFF, "1;g:1000") + "</matchinfo></config>";
}

// Packets at least between two seeds: the zoom of the panels takes its time.
constexpr int kPacketsWithoutTournament = 50;

const std::vector<StandInMatchRuns::Run> kFuzzRuns = {
    {kEdge, kEdge, kEdge, 0},
    {1, 0, 1800, 0x7FFF},
    {0x7F, 0x7F, kEdge, 1},
    {0x7FFF, 0xFF, 60, 0},
};

class HandlerFuzz : public testing::Test {
protected:
    HandlerFuzz() {
        table.state.seats[0].UserName = QStringLiteral("own seat of the fuzz run");
        WriteConfigCopy();
        Seed();
    }

    // The tournament first: its accepted login starts the table over.
    void Seed() {
        DrainSendRing();
        SeedTournament();
        SeatAndDeal();
    }

    // The local copy of the configuration, which the configuration message names.
    void WriteConfigCopy() {
        const QDir folder(table.dataDir.filePath(QLatin1String(kMatchConfigFolder)));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        QFile config(folder.filePath(kConfigName));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(FuzzConfigFile());
    }

    // The session accepted, the configuration read from its local copy, the server's clock at 1,
    // the runs listed, the player in the first (running) and the second (waiting), and the list
    // and the ranking open.
    void SeedTournament() {
        table.Receive(ServerPacket(MSG_LOGIN_REPLY).Set("result", 1).Set("turnSeconds", 15));
        const QByteArray file = FuzzConfigFile();
        table.Receive(StandInTournament::ConfigMessage(
            GetMd5OfBytes(file.size(), file),
            QStringLiteral("http://127.0.0.1:9/match/") + kConfigName, 0));
        table.Receive(ServerPacket(MSG_SERVER_TIME).Set("time", 1));
        table.Receive(StandInMatchRuns::RunList(kFuzzRuns));
        table.Receive(ServerPacket(MSG_MATCH_MY_LIST)
                          .Set("n", 2)
                          .Set("id", 0, kEdge)
                          .Set("start", 0, kEdge)
                          .Set("state", 0, 2)
                          .Set("id", 1, 1)
                          .Set("start", 1, 0)
                          .Set("state", 1, 0));
        // Each panel's opening closes the other; a press of the ranking button while the list
        // grows into place leaves both open.
        MatchPanelControls& controls = table.app.matchControls;
        MatchPanels& panels = table.app.matchPanels;
        panels.Pic_matchDetail.hide();
        panels.Pic_sortDetail.hide();
        table.waits.DuringNextWait([&] {
            table.app.trap.Run("ranking button", [&] { controls.ImgShowSort_MouseDown(); });
        });
        table.app.trap.Run("match button", [&] { controls.ImgShowMatch_MouseDown(); });
    }

    // What the tournament lacks of its seed; empty when it is all there.
    std::string TournamentMissing() const {
        const TournamentState& t = table.state.tournament;
        const MatchPanels& panels = table.app.matchPanels;
        if (!t.MatchListReady)
            return "the list is not ready";
        if (t.CurMatchNum() != static_cast<qint16>(kFuzzRuns.size()))
            return "the runs are not listed";
        const MatchRun& joined = t.CurMatch[1];
        if (joined.CPstate != 1 || joined.CMstate != 1 || joined.MatchIndex != 1)
            return "the first run is not joined, running and bound";
        if (panels.Pic_matchDetail.isHidden())
            return "the list is closed";
        if (panels.Pic_sortDetail.isHidden())
            return "the ranking is closed";
        return {};
    }

    // One second of the tournament's clock, as the pump's tick runs it.
    void SecondTick() {
        table.clock.Advance(1000);
        table.app.trap.Run("second tick", [this] { table.app.pump.Steps().refreshLeftTime(); });
    }

    // What the pump would have sent by now.
    void DrainSendRing() {
        while (HeldBytes(table.state.net.sendRing) >= kPacketSize)
            TakePacket(table.state.net.sendRing);
    }

    // A seated table with a dealt hand, so the hostile messages meet a hand in play as well as
    // an empty table.
    void SeatAndDeal() {
        for (const SeatedPlayer& player : FourPlayers())
            table.Receive(PlayerInfoPacket(kOwnMask, player));
        table.Receive(DealPacket(SampleDeal(), 7));
    }

    // Messages that end the program by design (a refused login or reconnection, the own seat's
    // departure) would end the run here; their own tests cover them. The rest of each such
    // message stays hostile.
    bool EndsTheProgram(GamePacket& packet) {
        switch (MessageType(packet)) {
        case MSG_LOGIN_REPLY:
        case MSG_RECONNECT_REPLY:
            packet[15] = 1; // accepted
            return false;
        case MSG_PLAYER_LEFT:
            return NamesPlayer(DecodePlayerLeftMessage(packet).UserId, table.state.seats[0].UserId);
        default:
            return false;
        }
    }

    TableFixture table{kLargeTableScreen};
};

TEST_F(HandlerFuzz, TheTableStaysSoundUnderHostilePacketsOfEveryRoutedType) {
    const int packets = EnvOr("CORVANA_HANDLER_FUZZ_PACKETS", 10000);
    const unsigned seed = static_cast<unsigned>(EnvOr("CORVANA_HANDLER_FUZZ_SEED", 20261212));
    ASSERT_TRUE(table.state.hand.HandDealt) << "the run starts from a hand in play";
    ASSERT_EQ(TournamentMissing(), "") << "the run starts from a tournament under way";
    const std::vector<quint8> types = RoutedServerTypes(table.dispatcher);
    ASSERT_FALSE(types.empty());
    HostilePackets hostile(seed);
    std::mt19937 pick(seed);
    int sent = 0;
    int metTournament = 0; // packets that found the tournament whole
    int seededAt = 0;
    for (int n = 0; n < packets; ++n) {
        // An accepted login starts the tournament over and refusals switch it off: after a
        // while without one, the run starts from the seed again.
        if (n % 500 == 499 ||
            (n - seededAt >= kPacketsWithoutTournament && !TournamentMissing().empty())) {
            Seed();
            seededAt = n;
        }
        GamePacket packet = hostile.Next(types[pick() % types.size()]);
        if (EndsTheProgram(packet))
            continue;
        const std::string where =
            "seed " + std::to_string(seed) + ", packet " + std::to_string(n) + " (type " +
            std::to_string(MessageType(packet)) + "): " +
            QByteArray(reinterpret_cast<const char*>(packet.data()), kPacketSize)
                .toHex()
                .toStdString();
        if (TournamentMissing().empty())
            ++metTournament;
        try {
            table.Receive(packet);
        } catch (const std::exception& escaped) {
            FAIL() << "escaped the trap at " << where << ": " << escaped.what();
        }
        ++sent;
        SecondTick();
        const std::vector<std::string> found = Violations(table);
        ASSERT_TRUE(found.empty()) << found.front() << " after " << where;
    }
    RecordProperty("packets_sent", sent);
    RecordProperty("packets_meeting_the_tournament", metTournament);
    std::printf("handler fuzz: %d packets sent, %d of them to a tournament under way, seed %u\n",
                sent, metTournament, seed);
    EXPECT_GE(sent, packets * 9 / 10) << "too few packets reached the handlers";
}

// Sequences the hostile server found, replayed over a real connection: the packets arrive from
// the socket through the pump, as the program receives them.
TEST(HostileSequences, PlayMessagesForEverySeatBeforeAnyDealLeaveTheTableSound) {
    TableFixture table{kLargeTableScreen};
    const std::array<SeatedPlayer, 4> players = FourPlayers();
    TableScript script;
    for (int seat = 0; seat < 3; ++seat)
        script.push_back(SendStep{PlayerInfoPacket(kOwnMask, players[static_cast<size_t>(seat)])});
    for (quint8 actor : {1, 2, 4, 8}) {
        ServerPacket played(MSG_PLAYED);
        played.Set("seat", actor).Set("next", kOwnMask).Set("count", 2);
        played.Set("card", 0, SampleDeal()[0]).Set("card", 1, SampleDeal()[1]);
        script.push_back(SendStep{played});
    }
    // The last player is seated behind the play messages: it shows that the client went on.
    script.push_back(SendStep{PlayerInfoPacket(kOwnMask, players[3])});
    TableServer server(std::move(script));
    ASSERT_TRUE(server.Listen());
    ASSERT_FALSE(table.state.hand.HandDealt);

    table.ConnectPumped(server.Port());
    const QString last = players[3].account;
    ASSERT_TRUE(table.PumpUntil([&] {
        for (const SeatRecord& seat : table.state.seats)
            if (seat.UserName == last)
                return true;
        return false;
    })) << "the player seated after the play messages never arrived";
    const std::vector<std::string> found = Violations(table);
    EXPECT_TRUE(found.empty()) << found.front();
}

} // namespace
} // namespace corvana::test

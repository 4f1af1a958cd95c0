// Hostile packets against the real handlers: the client as the program assembles it, on a
// laid-out table, takes thousands of random messages of every type it routes, and after each
// one the table must still make sense and nothing may have escaped the trap. The run is seeded,
// so a failure names the seed and the packet and replays exactly.
#include "protocol/message_catalogue.h"
#include "protocol/seating_messages.h"
#include "seating/table_notices.h"
#include "support/hostile/hostile_packets.h"
#include "support/table_fixture.h"
#include "support/table_server/seating_script.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/table_server.h"

#include <QByteArray>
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

class HandlerFuzz : public testing::Test {
protected:
    HandlerFuzz() {
        table.state.seats[0].UserName = QStringLiteral("own seat of the fuzz run");
        SeatAndDeal();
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
    const std::vector<quint8> types = RoutedServerTypes(table.dispatcher);
    ASSERT_FALSE(types.empty());
    HostilePackets hostile(seed);
    std::mt19937 pick(seed);
    int sent = 0;
    for (int n = 0; n < packets; ++n) {
        if (n % 500 == 499)
            SeatAndDeal();
        GamePacket packet = hostile.Next(types[pick() % types.size()]);
        if (EndsTheProgram(packet))
            continue;
        const std::string where =
            "seed " + std::to_string(seed) + ", packet " + std::to_string(n) + " (type " +
            std::to_string(MessageType(packet)) + "): " +
            QByteArray(reinterpret_cast<const char*>(packet.data()), kPacketSize)
                .toHex()
                .toStdString();
        try {
            table.Receive(packet);
        } catch (const std::exception& escaped) {
            FAIL() << "escaped the trap at " << where << ": " << escaped.what();
        }
        ++sent;
        const std::vector<std::string> found = Violations(table);
        ASSERT_TRUE(found.empty()) << found.front() << " after " << where;
    }
    RecordProperty("packets_sent", sent);
    std::printf("handler fuzz: %d packets sent, seed %u\n", sent, seed);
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

// A whole hand's server messages, from the deal to the fourth settlement message, through the
// dispatcher and every handler as the program assembles them, on the table laid out as start-up
// leaves it. The stand-in server's game plays the hand in-process against a simple player in the
// client's seat, its computer seats chatting, so the stream is the same on every run. The
// handlers' waits (the deal's flights, the pause after a trick) pass on the clock moved by hand:
// what is measured is the work of the handlers, not the time they wait.
#include "protocol/message_catalogue.h"
#include "support/table_fixture.h"
#include "support/table_server/hand_game.h"
#include "support/table_server/seating_script.h"
#include "support/table_server/server_packets.h"
#include "tools/run_game.h"
#include "tools/simple_player.h"

#include <QtGlobal>
#include <benchmark/benchmark.h>
#include <vector>

namespace corvana::test {
namespace {

constexpr quint8 kOwnMask = 1;
constexpr quint32 kSeed = 7;

std::vector<GamePacket> RecordedHand() {
    HandGame game(kOwnMask, kSeed, {.seatsChat = true, .clientName = "player1"});
    SimplePlayer player(kOwnMask);
    int settlements = 0;
    return RunGame(game, player, [&settlements](const GamePacket& packet) {
        return MessageType(packet) == MSG_SETTLE && ++settlements == 4;
    });
}

// The trap logs every fault it stops as "ENTRY stopped: REASON"; the benchmark fails when a
// recorded hand meets one.
int trapped = 0;
void CountTrappedFaults(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains(QLatin1String(" stopped: ")))
        ++trapped;
}

void BM_WholeHandThroughTheHandlers(benchmark::State& state) {
    static const std::vector<GamePacket> hand = RecordedHand();
    TableFixture table(kLargeTableScreen);
    table.Receive(ServerPacket(MSG_LOGIN_REPLY)
                      .Set("result", 1)
                      .Set("turnSeconds", 15)
                      .Set("seat", kOwnMask));
    for (const SeatedPlayer& player : FourPlayers())
        table.Receive(PlayerInfoPacket(kOwnMask, player));
    trapped = 0;
    const QtMessageHandler previous = qInstallMessageHandler(CountTrappedFaults);
    for (auto _ : state)
        for (const GamePacket& packet : hand)
            table.Receive(packet);
    qInstallMessageHandler(previous);
    if (trapped > 0)
        state.SkipWithError("a handler stopped on the recorded hand");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hand.size()));
    state.counters["packets_per_hand"] = static_cast<double>(hand.size());
}
BENCHMARK(BM_WholeHandThroughTheHandlers)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvana::test

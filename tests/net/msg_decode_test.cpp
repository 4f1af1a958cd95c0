// The message dispatcher: the sequence-byte rule, routing, the chat channel test and the fault
// trap, against the stand-in lobby for the window restores.
#include "net/msg_decode.h"
#include "platform/fault_trap.h"
#include "platform/handler_fault.h"
#include "platform/lobby_link.h"
#include "protocol/net_state.h"
#include "support/lobby/lobby_pair.h"
#include "support/signal_waiter.h"
#include "support/table_server/server_packets.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <vector>

namespace corvana {
namespace {

using test::WaitUntil;

const QString kLobbyTitle = QStringLiteral("dispatcher test lobby");

QByteArrayView Bytes(const GamePacket& packet) {
    return QByteArrayView(packet.data(), kPacketSize);
}

GamePacket Packet(quint8 type, quint8 seq0 = 0, quint8 seq1 = 0) {
    GamePacket packet{};
    packet[kTypeByte] = type;
    packet[kSeqNumByte] = seq0;
    packet[kSeqNumByte + 1] = seq1;
    return packet;
}

class DispatcherTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(lobbies_.Open(kLobbyTitle));
        net.CurSeqNum = {0xAA, 0xBB};
    }

    // Every kind of handler records the types it received.
    void RouteAllToRecorder() {
        for (int kind = 1; kind < static_cast<int>(MessageHandler::Count); ++kind)
            dispatcher.Route(static_cast<MessageHandler>(kind), [this](const GamePacket& msg) {
                handled.push_back(MessageType(msg));
            });
    }

    int Restores() { return lobbies_.Logged(QStringLiteral("restore")); }

    test::LobbyPair lobbies_;
    LobbyLink& lobby_ = lobbies_.link;
    NetState net;
    FaultTrap trap{lobby_};
    Dispatcher dispatcher{net, trap};
    std::vector<int> handled;
};

struct SequenceCase {
    quint8 type;
    bool updates;
    ArrivalOrder order = ArrivalOrder::InOrder;
};

class SequenceRule : public DispatcherTest, public testing::WithParamInterface<SequenceCase> {};

// A packet handled after one that arrived behind it (a player's leaving the settlement held
// back) keeps none either: the bytes follow the order the packets arrived in.
TEST_P(SequenceRule, KeepsTheSequenceBytesOfEveryTypeButTheReconnectReplyAndTheMatchRange) {
    const SequenceCase c = GetParam();
    dispatcher.MsgDecode(Packet(c.type, 0x01, 0x02), c.order);
    const std::array<quint8, 2> expected =
        c.updates ? std::array<quint8, 2>{0x01, 0x02} : std::array<quint8, 2>{0xAA, 0xBB};
    EXPECT_EQ(net.CurSeqNum, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Types, SequenceRule,
    testing::Values(SequenceCase{0, true}, SequenceCase{29, false}, SequenceCase{70, true},
                    SequenceCase{71, false}, SequenceCase{99, false}, SequenceCase{100, true},
                    SequenceCase{18, true}, SequenceCase{76, false}, SequenceCase{255, true},
                    SequenceCase{21, false, ArrivalOrder::Overtaken},
                    SequenceCase{9, false, ArrivalOrder::Overtaken}),
    [](const auto& info) {
        return std::to_string(info.param.type) +
               (info.param.order == ArrivalOrder::Overtaken ? "Overtaken" : "");
    });

struct ReportCase {
    const char* label;
    std::vector<GamePacket> waiting; // whole in the receive ring, after those handled
    std::optional<qint32> handedOn;  // taken from among them and handled
    std::array<quint8, 2> reported;
};

class ReportedSequenceOf : public DispatcherTest, public testing::WithParamInterface<ReportCase> {};

// What a login or reconnect message reports: the last packet to arrive that carries sequence
// bytes, handled or whole in the receive ring (a reconnection keeps those and hands them on
// later; half a packet it drops). A packet waiting that one behind it was handled before came
// before that one, and the handled one's bytes stand.
TEST_P(ReportedSequenceOf, ThePacketsHeldNameTheLastToArrive) {
    const ReportCase& c = GetParam();
    for (const GamePacket& packet : c.waiting)
        ASSERT_EQ(StoreArrival(net.recvRing, Bytes(packet)), ArrivalResult::Stored);
    ASSERT_EQ(
        StoreArrival(net.recvRing, Bytes(Packet(MSG_PLAYER_LEFT, 7, 7)).first(kPacketSize - 1)),
        ArrivalResult::Stored);
    if (c.handedOn)
        dispatcher.MsgDecode(TakePacketAt(net.recvRing, *c.handedOn));
    EXPECT_EQ(ReportedSequence(net), c.reported);
}

INSTANTIATE_TEST_SUITE_P(
    Rings, ReportedSequenceOf,
    testing::Values(
        ReportCase{"NothingWaits", {}, std::nullopt, {0xAA, 0xBB}},
        ReportCase{"AHeldLeaving", {Packet(MSG_PLAYER_LEFT, 1, 2)}, std::nullopt, {1, 2}},
        ReportCase{"TheLastThatCarriesThem",
                   {Packet(MSG_PLAYER_LEFT, 1, 2), Packet(MSG_PLAYER_LEFT, 1, 3),
                    Packet(MSG_RECONNECT_REPLY, 9, 9), Packet(80, 9, 9)},
                   std::nullopt,
                   {1, 3}},
        ReportCase{
            "NoneThatCarriesThem", {Packet(MSG_RECONNECT_REPLY, 9, 9)}, std::nullopt, {0xAA, 0xBB}},
        ReportCase{"ALeavingPassedByTheHandledOne",
                   {Packet(MSG_PLAYER_LEFT, 1, 2), Packet(MSG_SETTLE, 1, 3)},
                   1,
                   {1, 3}},
        ReportCase{"APacketBehindTheHandledOne",
                   {Packet(MSG_PLAYER_LEFT, 1, 2), Packet(MSG_SETTLE, 1, 3),
                    Packet(MSG_PLAYER_LEFT, 1, 4)},
                   1,
                   {1, 4}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DispatcherTest, EachTypeReachesTheHandlerOfItsKindAndOthersAreIgnored) {
    std::vector<std::pair<int, MessageHandler>> reached;
    for (int kind = 1; kind < static_cast<int>(MessageHandler::Count); ++kind) {
        const auto handler = static_cast<MessageHandler>(kind);
        dispatcher.Route(handler, [&reached, handler](const GamePacket& msg) {
            reached.emplace_back(MessageType(msg), handler);
        });
    }
    std::vector<std::pair<int, MessageHandler>> expected;
    for (int type = 0; type < 256; ++type) {
        dispatcher.MsgDecode(Packet(static_cast<quint8>(type)));
        if (HandlerOf(static_cast<quint8>(type)) != MessageHandler::None)
            expected.emplace_back(type, HandlerOf(static_cast<quint8>(type)));
    }
    EXPECT_EQ(reached, expected);
    EXPECT_EQ(reached.size(), 15u + 28u); // the named types and the whole range 72 to 99
}

// The table of routes is sized by the count of kinds, so every kind up to the last has its
// place and a kind at or past the count is refused instead of written past the end.
TEST_F(DispatcherTest, EveryKindBelowTheCountTakesARouteAndTheCountItselfIsRefused) {
    for (int kind = 1; kind < static_cast<int>(MessageHandler::Count); ++kind) {
        const auto handler = static_cast<MessageHandler>(kind);
        EXPECT_FALSE(dispatcher.HasRoute(handler)) << kind;
        dispatcher.Route(handler, [](const GamePacket&) {});
        EXPECT_TRUE(dispatcher.HasRoute(handler)) << kind;
    }
    EXPECT_THROW(dispatcher.Route(MessageHandler::Count, [](const GamePacket&) {}),
                 std::logic_error);
    EXPECT_THROW(dispatcher.HasRoute(static_cast<MessageHandler>(200)), std::logic_error);
}

TEST_F(DispatcherTest, AKindWithoutAHandlerIsIgnored) {
    dispatcher.MsgDecode(Packet(MSG_DEAL, 5, 6));
    EXPECT_EQ(net.CurSeqNum, (std::array<quint8, 2>{5, 6}));
    EXPECT_EQ(Restores(), 0);
}

struct ChannelCase {
    const char* label;
    std::array<quint8, 4> channel; // bytes 236 to 239
    bool delivered;
    bool faults;
};

class ChatChannel : public DispatcherTest, public testing::WithParamInterface<ChannelCase> {};

TEST_P(ChatChannel, DropsTheChannelsThisClientDoesNotServe) {
    const ChannelCase& c = GetParam();
    RouteAllToRecorder();
    GamePacket chat = Packet(MSG_CHAT, 3, 4);
    std::copy(c.channel.begin(), c.channel.end(), chat.begin() + 236);
    dispatcher.MsgDecode(chat);
    EXPECT_EQ(handled.size(), c.delivered ? 1u : 0u);
    EXPECT_EQ(net.CurSeqNum, (std::array<quint8, 2>{3, 4}));
    EXPECT_EQ(Restores(), c.faults ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Channels, ChatChannel,
                         testing::Values(ChannelCase{"Is272", {0, 0, 1, 16}, false, false},
                                         ChannelCase{"Is260", {0, 0, 1, 4}, false, false},
                                         ChannelCase{"Is261", {0, 0, 1, 5}, true, false},
                                         ChannelCase{"Zero", {0, 0, 0, 0}, true, false},
                                         ChannelCase{"TopBitSet", {0x80, 0, 1, 16}, false, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DispatcherTest, AFaultingHandlerRestoresTheLobbyOnceAndTheNextPacketIsHandled) {
    bool startedDeal = false;
    RouteAllToRecorder();
    dispatcher.Route(MessageHandler::Deal, [&](const GamePacket& msg) {
        startedDeal = true;
        if (ReadU8(msg, 271) >= 0x80)
            throw HandlerFault("hand id out of range");
        handled.push_back(MessageType(msg));
    });

    GamePacket badDeal = Packet(MSG_DEAL, 7, 8);
    badDeal[271] = 0x80;
    dispatcher.MsgDecode(badDeal);
    EXPECT_TRUE(startedDeal); // what ran before the fault stays done
    EXPECT_EQ(net.CurSeqNum, (std::array<quint8, 2>{7, 8}));
    EXPECT_TRUE(handled.empty());

    dispatcher.MsgDecode(Packet(MSG_LOGIN_REPLY, 9, 10));
    EXPECT_EQ(handled, std::vector<int>{MSG_LOGIN_REPLY});
    EXPECT_EQ(Restores(), 1);
}

// Handlers that read wherever the packet's own bytes point, as handlers reading indexes from
// the server do; the checked reads turn every bad index into a trapped fault.
TEST(DispatcherFuzz, TenThousandRandomPacketsOfEveryTypeAreSurvived) {
    QTemporaryDir dir;
    LobbyLink lobby(dir.path()); // no title: the trap's restore does nothing
    NetState net;
    FaultTrap trap(lobby);
    Dispatcher dispatcher(net, trap);
    int reads = 0;
    for (int kind = 1; kind < static_cast<int>(MessageHandler::Count); ++kind)
        dispatcher.Route(static_cast<MessageHandler>(kind), [&](const GamePacket& msg) {
            for (int i = 8; i < 16; ++i)
                reads += ReadI32Le(msg, ReadU8(msg, i) + ReadU8(msg, i + 8)) & 1;
        });
    QRandomGenerator random(20261212);
    for (int n = 0; n < 10000; ++n) {
        GamePacket packet;
        for (quint8& byte : packet)
            byte = static_cast<quint8>(random.bounded(256));
        packet[kTypeByte] = static_cast<quint8>(n % 256);
        dispatcher.MsgDecode(packet);
        if (CarriesSequence(packet[kTypeByte])) {
            ASSERT_EQ(net.CurSeqNum, (std::array<quint8, 2>{packet[260], packet[261]}));
        }
    }
    EXPECT_GT(reads, 0);
}

} // namespace
} // namespace corvana

// The table-server program with a script file, against a plain TCP client.
#include "protocol/chat_packets.h"
#include "protocol/game_packet.h"
#include "protocol/goods_messages.h"
#include "protocol/message_catalogue.h"
#include "protocol/net_state.h"
#include "protocol/packet_text.h"
#include "protocol/seating_messages.h"
#include "protocol/send_msg.h"
#include "tools/simple_player.h"

#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace corvana {
namespace {

QByteArray Bytes(const GamePacket& packet) {
    return QByteArray(reinterpret_cast<const char*>(packet.data()), kPacketSize);
}

class TableServerProgram : public testing::Test {
protected:
    // Starts the program on script and connects to it.
    bool Start(const char* script) {
        QFile file(dir_.filePath(QStringLiteral("script.txt")));
        if (!file.open(QIODevice::WriteOnly) || file.write(script) < 0)
            return false;
        file.close();
        return StartWith({file.fileName()});
    }

    // Starts the program, reads the game's and the site's ports and connects to the game.
    bool StartWith(const QStringList& arguments) {
        server_.start(QStringLiteral(TABLE_SERVER_PROGRAM), arguments);
        const QByteArray listening = ReadLine();
        const QByteArray site = ReadLine();
        if (!listening.startsWith("listening ") || !site.startsWith("site "))
            return false;
        sitePort_ = site.mid(5).toUShort();
        client_.connectToHost(QHostAddress::LocalHost, listening.mid(10).toUShort());
        return client_.waitForConnected(5000);
    }

    QByteArray ReadLine() {
        while (!server_.canReadLine() && server_.waitForReadyRead(5000)) {
        }
        return server_.readLine().trimmed();
    }

    QByteArray ReadPacket() {
        while (client_.bytesAvailable() < kPacketSize && client_.waitForReadyRead(5000)) {
        }
        return client_.read(kPacketSize);
    }

    void Send(const QByteArray& bytes) {
        client_.write(bytes);
        client_.waitForBytesWritten(5000);
    }

    // Plays the client's seat with a player that follows the rules until the last place is
    // settled; seen looks at each packet of the server, beforeAnswer at each answer before it
    // goes.
    void PlayHand(quint8 mask, const std::function<void(const GamePacket&)>& seen,
                  const std::function<void(const GamePacket&)>& beforeAnswer) {
        test::SimplePlayer player(mask);
        while (server_.state() == QProcess::Running) {
            const QByteArray bytes = ReadPacket();
            if (bytes.size() != kPacketSize)
                break;
            GamePacket packet;
            std::copy_n(bytes.constData(), kPacketSize, reinterpret_cast<char*>(packet.data()));
            seen(packet);
            for (const GamePacket& answer : player.OnServerPacket(packet)) {
                beforeAnswer(answer);
                Send(Bytes(answer));
            }
            if (packet[kTypeByte] == MSG_SETTLE && packet[128] == 4)
                break;
        }
    }

    void LogIn() {
        QByteArray login(kPacketSize, '\0');
        login[3] = 18;
        login[16] = 'a';
        Send(login);
    }

    int ExitCode() {
        EXPECT_TRUE(server_.waitForFinished(5000));
        return server_.exitCode();
    }

    QTemporaryDir dir_;
    QProcess server_;
    QTcpSocket client_;
    quint16 sitePort_ = 0;
};

TEST_F(TableServerProgram, PlaysItsScriptAndSucceeds) {
    ASSERT_TRUE(Start("send 18 result=1 seq0=9\nexpect 3=24 6=2\nclose\n"));
    const QByteArray reply = ReadPacket();
    ASSERT_EQ(reply.size(), kPacketSize);
    EXPECT_EQ(reply[3], 18);
    EXPECT_EQ(reply[15], 1);
    EXPECT_EQ(reply[260], 9);
    QByteArray keepAlive(kPacketSize, '\0');
    keepAlive[3] = 24;
    keepAlive[6] = 2;
    Send(keepAlive);
    EXPECT_EQ(ExitCode(), 0);
}

TEST_F(TableServerProgram, AWrongPacketFailsTheScript) {
    ASSERT_TRUE(Start("expect 3=24\n"));
    Send(QByteArray(kPacketSize, '\x07'));
    EXPECT_EQ(ExitCode(), 1);
    EXPECT_TRUE(server_.readAll().contains("byte 3 is 7, expected 24"));
}

TEST_F(TableServerProgram, InLoginModeAcceptsTheLoginAndStaysUp) {
    ASSERT_TRUE(StartWith({QStringLiteral("--login")}));
    QByteArray login(kPacketSize, '\0');
    login[3] = 18;
    login[16] = 'a';
    Send(login);
    const QByteArray reply = ReadPacket();
    ASSERT_EQ(reply.size(), kPacketSize);
    EXPECT_EQ(reply[3], 18);
    EXPECT_EQ(reply[15], 1); // accepted
    QByteArray keepAlive(kPacketSize, '\0');
    keepAlive[3] = 24;
    Send(keepAlive);
    EXPECT_EQ(ReadLine(), QByteArray("logged in"));
    EXPECT_FALSE(server_.waitForFinished(300));
    EXPECT_EQ(client_.state(), QAbstractSocket::ConnectedState);
    server_.kill();
    server_.waitForFinished();
}

// The stand-in web site comes up beside the game and serves the folder beside the program.
TEST_F(TableServerProgram, ServesTheSiteOnThePortItNames) {
    ASSERT_TRUE(StartWith({QStringLiteral("--login")}));
    QTcpSocket page;
    page.connectToHost(QHostAddress::LocalHost, sitePort_);
    ASSERT_TRUE(page.waitForConnected(5000));
    page.write("GET /ad.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray answer;
    while (!answer.contains("</html>") && page.waitForReadyRead(5000))
        answer += page.readAll();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 OK\r\n")) << answer.toStdString();
    EXPECT_TRUE(answer.contains("Content-Type: text/html")) << answer.toStdString();
    EXPECT_TRUE(answer.contains("<h1")) << answer.toStdString();
    server_.kill();
    server_.waitForFinished();
}

// The client's emoticon chat as its send routine queues it.
GamePacket Emoticon(quint8 mask, quint8 number) {
    NetState net;
    GamePacket packet = BuildEmoticonPacket(mask, number, 0);
    net.ChatMsg = QString(QChar(u'\0'));
    SendMsg(net, packet, u"a");
    return packet;
}

// The program's playing mode with a player that follows the rules, and one packet that breaks
// them on the way: the program reports it, plays on, and fails at the end. Its computer seats
// chat, and it takes the client's chat at any moment, a broken one refused.
TEST_F(TableServerProgram, InPlayModePlaysAHandChatsAndReportsRefusedPackets) {
    constexpr quint8 kMask = 2;
    ASSERT_TRUE(StartWith({QStringLiteral("--play"), QStringLiteral("--seat=2"),
                           QStringLiteral("--delay=0"), QStringLiteral("--seed=9")}));
    LogIn();
    Send(Bytes(Emoticon(kMask, 7)));
    Send(Bytes(Emoticon(kMask, 19)));
    bool brokeOnce = false;
    std::set<std::pair<int, bool>> chatKinds; // byte 9, whispered
    PlayHand(
        kMask,
        [&](const GamePacket& packet) {
            if (packet[kTypeByte] == MSG_CHAT)
                chatKinds.insert({packet[9], packet[11] == kMask});
        },
        [&](const GamePacket& answer) {
            if (!brokeOnce && answer[kTypeByte] == 7) {
                GamePacket wrongToken = answer;
                wrongToken[7] = static_cast<quint8>(answer[7] + 1);
                Send(Bytes(wrongToken));
                brokeOnce = true;
            }
        });
    EXPECT_EQ(ExitCode(), 1);
    const QByteArray output = server_.readAll();
    EXPECT_TRUE(output.contains("refused: turn token")) << output.toStdString();
    EXPECT_TRUE(output.contains("chat from client: kind 3")) << output.toStdString();
    EXPECT_TRUE(output.contains("refused: emoticon number 19")) << output.toStdString();
    EXPECT_TRUE(output.contains("hand over, 2 refused")) << output.toStdString();
    // A typed line, a whisper to the client, a stock phrase of either list, an emoticon.
    EXPECT_TRUE(chatKinds.contains({0, false}));
    EXPECT_TRUE(chatKinds.contains({0, true}));
    EXPECT_TRUE(chatKinds.contains({1, false}) || chatKinds.contains({2, false}));
    EXPECT_TRUE(chatKinds.contains({3, false}));
}

// The playing mode deals the first hand, as every later one, on the client's ready message, which
// the client sends once the player has pressed 开始; --deal-at-login deals it at once. Every
// packet of the login's opening has gone out before the answer to a chat message sent after the
// login: the deal is among them only with --deal-at-login. The seats the opening introduces are
// ready but the client's own, which is ready once the player has pressed 开始.
struct FirstDeal {
    const char* name;
    QStringList options;
    bool dealtAtLogin;
};

const FirstDeal kFirstDeals[] = {
    {"on_the_ready_message", {}, false},
    {"at_the_login", {QStringLiteral("--deal-at-login")}, true},
};

class TableServerFirstDeal : public TableServerProgram,
                             public testing::WithParamInterface<FirstDeal> {};

TEST_P(TableServerFirstDeal, ComesWhenTheOptionsSay) {
    constexpr quint8 kMask = 1;
    constexpr int kChatKindByte = 9;
    constexpr int kEmoticonKind = 3;
    ASSERT_TRUE(StartWith(QStringList{QStringLiteral("--play"), QStringLiteral("--seat=1"),
                                      QStringLiteral("--delay=0")}
                          << GetParam().options));
    LogIn();
    Send(Bytes(Emoticon(kMask, 7)));
    constexpr int kReadyByte = 208;
    constexpr int kPlayerSeatByte = 226;
    int deals = 0;
    std::vector<int> readySeats; // seat masks
    for (;;) {
        const QByteArray bytes = ReadPacket();
        ASSERT_EQ(bytes.size(), kPacketSize) << "the emoticon never came back";
        deals += bytes[kTypeByte] == MSG_DEAL ? 1 : 0;
        if (bytes[kTypeByte] == MSG_PLAYER_INFO && bytes[kReadyByte] == 1)
            readySeats.push_back(bytes[kPlayerSeatByte]);
        if (bytes[kTypeByte] == MSG_CHAT && bytes[kChatKindByte] == kEmoticonKind)
            break;
    }
    EXPECT_EQ(deals, GetParam().dealtAtLogin ? 1 : 0);
    EXPECT_EQ(readySeats, (std::vector<int>{2, 4, 8}));
    if (!GetParam().dealtAtLogin) {
        Send(Bytes(BuildReadyPacket(kMask)));
        QByteArray packet;
        do
            packet = ReadPacket();
        while (packet.size() == kPacketSize && packet[kTypeByte] != MSG_DEAL);
        EXPECT_EQ(packet.size(), kPacketSize) << "no deal after the ready message";
    }
    server_.kill();
    server_.waitForFinished();
    EXPECT_EQ(server_.readAll().contains("client ready"), !GetParam().dealtAtLogin);
}

INSTANTIATE_TEST_SUITE_P(Cases, TableServerFirstDeal, testing::ValuesIn(kFirstDeals),
                         [](const auto& info) { return std::string(info.param.name); });

// The playing mode's shop: it prints each purchase and stake it takes and the stake of the hand
// at its settlement, and a purchase message it refuses counts against the run.
TEST_F(TableServerProgram, InPlayModeSellsCigarettesTakesStakesAndCountsBrokenOrders) {
    constexpr quint8 kMask = 1;
    constexpr quint8 kBuyNow = 2;
    constexpr quint8 kSetStake = 3;
    constexpr qint32 kCigarettes = 3;
    ASSERT_TRUE(StartWith({QStringLiteral("--play"), QStringLiteral("--seat=1"),
                           QStringLiteral("--delay=0"), QStringLiteral("--seed=9")}));
    LogIn();
    Send(Bytes(BuildBuyGoodsPacket(kBuyNow, kCigarettes, 5)));
    Send(Bytes(BuildBuyGoodsPacket(kSetStake, kCigarettes, 3)));
    Send(Bytes(BuildBuyGoodsPacket(kBuyNow, 7, 1)));
    std::vector<std::pair<qint32, qint32>> updates; // goods id, count
    PlayHand(
        kMask,
        [&](const GamePacket& packet) {
            if (packet[kTypeByte] == MSG_GOODS_UPDATE)
                updates.emplace_back(ReadU16Le(packet, 16), ReadI32Le(packet, 18));
        },
        [](const GamePacket&) {});
    EXPECT_EQ(ExitCode(), 1);
    const QByteArray output = server_.readAll();
    EXPECT_TRUE(output.contains("buy 5 cigarettes\nstake 3\nrefused: a purchase message for "
                                "goods 7\n"))
        << output.toStdString();
    EXPECT_TRUE(output.contains("hand 1 stake 3\n")) << output.toStdString();
    EXPECT_TRUE(output.contains("hand over, 1 refused")) << output.toStdString();
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.front(), std::make_pair(kCigarettes, 30)) << "25 owned and 5 bought";
}

// The login reply names the site's advert page; with --shuffle-notice, the ready message is
// followed by the seat-shuffle status, then (after the notice's time) the status of the ready
// hand with the id the next deal carries, then the deal.
TEST_F(TableServerProgram, InPlayModeNamesTheAdvertAndShufflesTheSeatsBeforeTheNextHand) {
    constexpr quint8 kMask = 1;
    constexpr int kNoticeMs = 400;
    constexpr int kStatusKindByte = 15;
    ASSERT_TRUE(StartWith({QStringLiteral("--play"), QStringLiteral("--seat=1"),
                           QStringLiteral("--delay=0"), QStringLiteral("--hands=2"),
                           QStringLiteral("--shuffle-notice=%1").arg(kNoticeMs)}));
    LogIn();
    QByteArray advert;
    PlayHand(
        kMask,
        [&](const GamePacket& packet) {
            if (packet[kTypeByte] == MSG_LOGIN_REPLY)
                advert = ReadTextBytes(packet, 16, 115);
        },
        [](const GamePacket&) {});
    EXPECT_EQ(advert, QStringLiteral("http://127.0.0.1:%1/ad/table").arg(sitePort_).toLatin1());

    Send(Bytes(BuildReadyPacket(kMask)));
    std::vector<GamePacket> statuses;
    GamePacket packet;
    do {
        const QByteArray bytes = ReadPacket();
        ASSERT_EQ(bytes.size(), kPacketSize);
        std::copy_n(bytes.constData(), kPacketSize, reinterpret_cast<char*>(packet.data()));
        if (packet[kTypeByte] == MSG_TABLE_STATUS)
            statuses.push_back(packet);
    } while (packet[kTypeByte] != MSG_DEAL);
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0][kStatusKindByte], 0);
    EXPECT_EQ(statuses[0][13], 1) << "the notice shows now";
    EXPECT_EQ(statuses[1][kStatusKindByte], 2);
    EXPECT_EQ(ReadI32Le(statuses[1], kHandIdByte), ReadI32Le(packet, kHandIdByte));
    server_.kill();
}

} // namespace
} // namespace corvana

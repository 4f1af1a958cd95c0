// The hostile server's parts: its seeded stream, its case files, its measure of what the client
// has not read and its end of the connection, each against real sockets where it has one.
#include "protocol/message_catalogue.h"
#include "support/hostile/client_files_watch.h"
#include "support/hostile/hostile_case.h"
#include "support/hostile/hostile_config_site.h"
#include "support/hostile/hostile_link.h"
#include "support/hostile/hostile_stream.h"
#include "support/hostile/unread_bytes.h"
#include "support/signal_waiter.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <set>
#include <sys/socket.h>
#include <unistd.h>

namespace corvana::test {
namespace {

// Concatenates the pieces of one write into the bytes the peer receives, so streams can be
// compared however they were split.
QByteArray Joined(const HostileWrite& write) {
    QByteArray bytes;
    for (const QByteArray& piece : write.pieces)
        bytes += piece;
    return bytes;
}

// Two streams with seed 5 must agree write by write, piece boundaries included, over 300 writes,
// and end with equal packet counts; seed 6 must differ in joined bytes at least once.
TEST(HostileStream, TheSameSeedWritesTheSameBytesInTheSamePieces) {
    HostileStream first(5);
    HostileStream again(5);
    HostileStream other(6);
    bool differs = false;
    for (int n = 0; n < 300; ++n) {
        const HostileWrite write = first.Next();
        EXPECT_EQ(write.pieces, again.Next().pieces) << "write " << n;
        // Once differs is true, the short-circuit stops calling other.Next(), so that stream stops
        // advancing; only the first difference matters.
        differs = differs || Joined(write) != Joined(other.Next());
    }
    EXPECT_TRUE(differs) << "another seed wrote the same stream";
    EXPECT_EQ(first.Packets(), again.Packets());
}

TEST(HostileStream, WritesCarryWholePacketsOfEveryServerTypeInEachWayOfWriting) {
    HostileStream stream(11);
    std::set<quint8> types;
    int byteWrites = 0;
    int cutWrites = 0;
    int joinedWrites = 0;
    int sessionReplies = 0;
    int accepted = 0;
    qint64 packets = 0;
    for (int n = 0; n < 6000; ++n) {
        const HostileWrite write = stream.Next();
        const QByteArray bytes = Joined(write);
        // Every write carries whole packets: its joined size is its packet count times
        // kPacketSize, so no write ends inside a packet.
        ASSERT_EQ(bytes.size(), write.packets * kPacketSize) << "write " << n;
        packets += write.packets;
        // Exactly kPacketSize pieces counts as a byte-by-byte write, any other split as a cut
        // write, and a single piece holding several packets as a joined write; a single whole
        // packet counts as none.
        if (write.pieces.size() == static_cast<std::size_t>(kPacketSize))
            ++byteWrites;
        else if (write.pieces.size() > 1)
            ++cutWrites;
        else if (write.packets > 1)
            ++joinedWrites;
        // Writes carry whole packets, so stepping by kPacketSize lands on each packet's start.
        for (int at = 0; at < bytes.size(); at += kPacketSize) {
            const auto type = static_cast<quint8>(bytes[at + kTypeByte]);
            types.insert(type);
            if (type == MSG_LOGIN_REPLY || type == MSG_RECONNECT_REPLY) {
                ++sessionReplies;
                // Byte 15 of a login or reconnect reply is the acceptance flag; 1 means accepted,
                // as the link tests below also expect.
                accepted += bytes[at + 15] == 1 ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(stream.Packets(), packets);
    EXPECT_GT(byteWrites, 0);
    EXPECT_GT(cutWrites, 0);
    EXPECT_GT(joinedWrites, 0);
    bool unknownType = false;
    for (const quint8 type : types)
        unknownType = unknownType || !FindMessage(type, Direction::ServerToClient);
    EXPECT_TRUE(unknownType) << "no type outside the catalogue was sent";
    // Across 6000 writes, every catalogued server-to-client type must appear at least once.
    for (const MessageInfo& info : MessageCatalogue()) {
        if (info.direction == Direction::ServerToClient) {
            EXPECT_TRUE(types.contains(info.type)) << "type " << int(info.type) << " never sent";
        }
    }
    // Refusals end the session, so nearly all of them are turned into acceptances.
    ASSERT_GT(sessionReplies, 100);
    // At least 95 percent must be acceptances: with 200 replies, accepted must reach 190, since
    // 190*100 = 200*95.
    EXPECT_GE(accepted * 100, sessionReplies * 95);
}

// The configuration messages offered go out whole, each of them sooner or later, among the
// hostile packets, and the count says how many.
TEST(HostileStream, SendsTheOfferedConfigurationMessagesWhole) {
    QTemporaryDir folder;
    HostileConfigSite site(folder.path());
    ASSERT_TRUE(site.Listen());
    // The site's messages are the configuration packets handed to the stream, and each is kept as
    // its raw kPacketSize bytes for lookup.
    const std::vector<GamePacket> offered = site.Messages();
    std::set<QByteArray> offeredBytes;
    for (const GamePacket& packet : offered)
        offeredBytes.insert(QByteArray(reinterpret_cast<const char*>(packet.data()), kPacketSize));
    HostileStream stream(3);
    stream.OfferConfigurations(offered);
    std::set<QByteArray> sent;
    qint64 configurations = 0;
    // Runs until at least 40000 packets are out, counting each packet that matches an offered one
    // byte for byte.
    while (stream.Packets() < 40000) {
        const QByteArray bytes = Joined(stream.Next());
        for (qsizetype at = 0; at < bytes.size(); at += kPacketSize) {
            const QByteArray packet = bytes.mid(at, kPacketSize);
            if (offeredBytes.count(packet) != 0) {
                sent.insert(packet);
                ++configurations;
            }
        }
    }
    EXPECT_EQ(sent, offeredBytes) << "every chosen name was sent";
    // The stream's own count must equal what was found in the bytes, and that count's share of all
    // packets must lie within 0.005 of 1/kConfigOneIn.
    EXPECT_EQ(stream.ConfigurationMessages(), configurations);
    EXPECT_NEAR(static_cast<double>(configurations) / stream.Packets(),
                1.0 / HostileStream::kConfigOneIn, 0.005);
}

// A file beside the program that changes counts as replaced; the client's own hand history and
// stakes, and any file that appears, only when they carry the downloaded body's mark.
TEST(ClientFilesWatchTest, FindsTheFilesADownloadReplaced) {
    QTemporaryDir folder;
    // An ASSERT inside a lambda returns only from the lambda, so a failed write does not stop the
    // test.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    };
    write("corvana", "the program");
    write("web.ini", "[web]");
    write("info.qx", "[juNum:1]");
    ClientFilesWatch watch(folder.path(), HostileConfigSite::kMark);
    // With nothing changed since Take, Replaced must be empty.
    watch.Take();
    EXPECT_EQ(watch.Replaced(), QStringList());

    // Changes the client makes itself: info.qx grows without the mark, userinfo.ini appears, and
    // so does a suffixed copy beside it. None of these counts.
    write("info.qx", "[juNum:1]\r\n[juNum:2]");
    write("userinfo.ini", "[user]");
    write("userinfo.ini.Xa8b2q", "a write under way");
    EXPECT_EQ(watch.Replaced(), QStringList()) << "what the client writes itself";

    // All three files now carry kMark inside an XML comment: the program beside it, the client's
    // own info.qx and a new chat.ini. They are expected back in name order.
    write("corvana", QByteArray("<config/><!-- ") + HostileConfigSite::kMark + " -->");
    write("info.qx", QByteArray("<config/><!-- ") + HostileConfigSite::kMark + " -->");
    write("chat.ini", QByteArray("<config/><!-- ") + HostileConfigSite::kMark + " -->");
    EXPECT_EQ(watch.Replaced(), (QStringList{QStringLiteral("chat.ini"), QStringLiteral("corvana"),
                                             QStringLiteral("info.qx")}));
}

TEST(HostileCaseFile, KeepsEveryByteAndPieceOfTheWrites) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seed-3.case"));
    // The first write holds bytes 0x00, 0xff and 0x80, and the second splits 272 bytes into pieces
    // of 1, 1 and 270, so both binary bytes and piece boundaries must survive the file.
    const HostileCase saved{3,
                            1234,
                            QStringLiteral("killed by\nsignal 11"),
                            {{QByteArray("\x00\xff\x80", 3)},
                             {QByteArray(1, '\x12'), QByteArray(1, '\0'), QByteArray(270, 'z')}}};
    ASSERT_TRUE(SaveHostileCase(path, saved));
    QString error;
    const std::optional<HostileCase> loaded = LoadHostileCase(path, &error);
    ASSERT_TRUE(loaded) << error.toStdString();
    EXPECT_EQ(loaded->seed, 3u);
    EXPECT_EQ(loaded->packet, 1234);
    // The newline in the saved reason comes back as a space.
    EXPECT_EQ(loaded->reason, QStringLiteral("killed by signal 11"));
    EXPECT_EQ(loaded->writes, saved.writes);
}

TEST(HostileCaseFile, RefusesFilesItCannotReadBackExactly) {
    QTemporaryDir dir;
    // The cases are: no header, a seed that is not a number, a non-hex digit, an empty piece
    // between two spaces and an unknown keyword. Each error must name the missing header or the
    // number of the bad line.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {"seed 3\n", QStringLiteral("is no hostile-server case")},
        {"hostile-server case\nseed three\n", QStringLiteral("line 2")},
        {"hostile-server case\nwrite 00ff 0g\n", QStringLiteral("line 2")},
        {"hostile-server case\nseed 1\nwrite 00  ff\n", QStringLiteral("line 3")},
        {"hostile-server case\nsent 00\n", QStringLiteral("line 2")},
    };
    for (const auto& [text, why] : cases) {
        const QString path = dir.filePath(QStringLiteral("broken.case"));
        QFile file(path);
        // Truncate makes each case replace the previous text in the same file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        QString error;
        EXPECT_FALSE(LoadHostileCase(path, &error)) << text.toStdString();
        EXPECT_TRUE(error.contains(why)) << error.toStdString();
    }
    QString error;
    // A file that does not exist must fail to load as well.
    EXPECT_FALSE(LoadHostileCase(dir.filePath(QStringLiteral("none.case")), &error));
}

// A peer that reads only when told: a plain socket, out of Qt's reach.
class PlainPeer {
public:
    // Connects to the loopback port with a blocking connect and keeps whether it succeeded.
    // Received bytes stay in the kernel's queue until Read, which is what UnreadBytes measures.
    explicit PlainPeer(quint16 port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~PlainPeer() { ::close(fd_); }

    bool Connected() const { return connected_; }
    // getsockname gives the peer's own local port, which UnreadBytes needs alongside the server's
    // port to pick out this connection.
    quint16 Port() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }
    // Blocks until count bytes arrive, and stops early when recv returns 0 on close or a negative
    // value on error. Only the bytes received are returned.
    QByteArray Read(qsizetype count) {
        QByteArray bytes(count, '\0');
        qsizetype got = 0;
        while (got < count) {
            const ssize_t n = ::recv(fd_, bytes.data() + got, static_cast<size_t>(count - got), 0);
            if (n <= 0)
                break;
            got += n;
        }
        bytes.truncate(got);
        return bytes;
    }
    // True only when one send call takes the whole buffer; a partial send is not retried.
    bool Send(QByteArrayView bytes) {
        return ::send(fd_, bytes.data(), static_cast<size_t>(bytes.size()), 0) == bytes.size();
    }

private:
    int fd_;
    bool connected_ = false;
};

TEST(UnreadBytes, CountsWhatThePeerHasNotReadYet) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    PlainPeer peer(server.serverPort());
    ASSERT_TRUE(peer.Connected());
    ASSERT_TRUE(server.waitForNewConnection(5000));
    QTcpSocket* socket = server.nextPendingConnection();
    const quint16 local = socket->localPort();
    // A fresh connection has nothing unread.
    EXPECT_EQ(UnreadBytes(local, peer.Port()), 0);

    socket->write(QByteArray(10000, 'x'));
    ASSERT_TRUE(socket->waitForBytesWritten(5000));
    // The write may still be in flight after waitForBytesWritten, so this polls until all 10000
    // bytes sit in the peer's queue.
    EXPECT_TRUE(WaitUntil([&] { return UnreadBytes(local, peer.Port()) == 10000; }))
        << UnreadBytes(local, peer.Port());
    EXPECT_EQ(peer.Read(4000).size(), 4000);
    // Reading 4000 of the 10000 bytes leaves 6000 unread.
    EXPECT_EQ(UnreadBytes(local, peer.Port()), 6000);
    EXPECT_EQ(peer.Read(6000).size(), 6000);
    EXPECT_EQ(UnreadBytes(local, peer.Port()), 0);
    // A port pair that matches no connection gives -1 rather than 0.
    EXPECT_EQ(UnreadBytes(local, static_cast<quint16>(peer.Port() + 1)), -1);
}

// A zeroed packet with only its type byte set, which is all the link uses to tell these client
// messages apart.
GamePacket ClientPacket(quint8 type) {
    GamePacket packet{};
    packet[kTypeByte] = type;
    return packet;
}

TEST(HostileLinkTest, WritesNothingBeforeTheLoginAndEveryPieceAfterIt) {
    HostileLink link;
    ASSERT_TRUE(link.Listen());
    PlainPeer peer(link.Port());
    ASSERT_TRUE(peer.Connected());
    SignalWaiter started(&link, &HostileLink::SessionStarted);
    // The predicate never holds, so this just waits out its 100 limit while events run and the
    // link takes the connection.
    WaitUntil([] { return false; }, 100); // the link takes the connection meanwhile
    // Had it gone out, the login reply read below would begin with it.
    link.Write({{QByteArray("early")}, 1});
    EXPECT_TRUE(link.WrittenSinceLogin().empty());

    // A keep-alive first: only the login starts the session, in pieces as the client may send it.
    const GamePacket keepAlive = ClientPacket(MSG_KEEPALIVE);
    const GamePacket login = ClientPacket(MSG_LOGIN);
    // The keep-alive goes whole and the login in two sends of 100 and kPacketSize-100 bytes, so
    // the link must join them before it answers.
    ASSERT_TRUE(peer.Send(QByteArrayView(keepAlive.data(), kPacketSize)));
    ASSERT_TRUE(peer.Send(QByteArrayView(login.data(), 100)));
    ASSERT_TRUE(peer.Send(QByteArrayView(login.data() + 100, kPacketSize - 100)));
    ASSERT_TRUE(started.Wait());
    EXPECT_TRUE(link.LoggedIn());
    // The reply comes first, which proves the early write was dropped.
    const QByteArray reply = peer.Read(kPacketSize);
    ASSERT_EQ(reply.size(), kPacketSize);
    EXPECT_EQ(static_cast<quint8>(reply[kTypeByte]), MSG_LOGIN_REPLY);
    EXPECT_EQ(reply[15], 1) << "the login is accepted";

    const HostileWrite write{{QByteArray(1, 'a'), QByteArray(1, 'b'), QByteArray(270, 'c')}, 1};
    link.Write(write);
    EXPECT_EQ(peer.Read(kPacketSize), Joined(write));
    ASSERT_EQ(link.WrittenSinceLogin().size(), 1u);
    // The record keeps each write as its pieces, not as joined bytes.
    EXPECT_EQ(link.WrittenSinceLogin().front(), write.pieces);
    // A second login on the same connection is not answered again.
    ASSERT_TRUE(peer.Send(QByteArrayView(login.data(), kPacketSize)));
    // The waiter counts signals from its creation. A second SessionStarted must not arrive within
    // 300.
    EXPECT_FALSE(started.Wait(2, 300));
}

TEST(HostileLinkTest, AcceptsAReconnectionAndStartsItsRecordAfresh) {
    HostileLink link;
    ASSERT_TRUE(link.Listen());
    SignalWaiter started(&link, &HostileLink::SessionStarted);
    SignalWaiter closed(&link, &HostileLink::ClientClosed);
    {
        PlainPeer first(link.Port());
        const GamePacket login = ClientPacket(MSG_LOGIN);
        ASSERT_TRUE(first.Send(QByteArrayView(login.data(), kPacketSize)));
        ASSERT_TRUE(started.Wait());
        link.Write({{QByteArray(kPacketSize, 'x')}, 1});
        EXPECT_EQ(link.WrittenSinceLogin().size(), 1u);
    }
    ASSERT_TRUE(closed.Wait());
    EXPECT_FALSE(link.LoggedIn());
    // With the client gone there is no connection left, so nothing is unread.
    EXPECT_EQ(link.Unread(), 0);

    PlainPeer second(link.Port());
    const GamePacket reconnect = ClientPacket(MSG_RECONNECT);
    ASSERT_TRUE(second.Send(QByteArrayView(reconnect.data(), kPacketSize)));
    // Expects 2 because the first session already counted as 1.
    ASSERT_TRUE(started.Wait(2));
    const QByteArray reply = second.Read(kPacketSize);
    ASSERT_EQ(reply.size(), kPacketSize);
    EXPECT_EQ(static_cast<quint8>(reply[kTypeByte]), MSG_RECONNECT_REPLY);
    EXPECT_EQ(reply[15], 1);
    // The record starts afresh, so the write from the first session is gone.
    EXPECT_TRUE(link.WrittenSinceLogin().empty());
}

} // namespace
} // namespace corvana::test

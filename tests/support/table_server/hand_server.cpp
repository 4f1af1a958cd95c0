#include "hand_server.h"

#include "net/protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

namespace corvana::test {
namespace {

constexpr int kLoginAccepted = 1;

GamePacket PlayerAt(quint8 ownMask, int seat) {
    static const char* const kNames[] = {"东风", "南风", "西风", "北风"};
    return ServerPacket(MSG_PLAYER_INFO)
        .Set("ownMask", ownMask)
        .Set("username", QString::fromUtf8(kNames[seat]))
        .Set("uid", QStringLiteral("seat%1").arg(seat + 1))
        .Set("coins", 100000)
        .Set("ready", 1)
        .Set("seatMask", 1 << seat);
}

} // namespace

HandServer::HandServer(HandServerOptions options, QObject* parent)
    : QObject(parent), options_(options) {
    sendTimer_.setSingleShot(true);
    connect(&link_, &PacketLink::PacketReceived, this, [this](const GamePacket& packet) {
        received_.push_back(packet);
        Handle(packet);
    });
    connect(&sendTimer_, &QTimer::timeout, this, &HandServer::SendNext);
}

bool HandServer::Listen(quint16 port) {
    return link_.Listen(port);
}

void HandServer::Handle(const GamePacket& packet) {
    if (game_) {
        const qsizetype refusedBefore = game_->Violations().size();
        Queue(game_->OnClientPacket(packet));
        for (qsizetype i = refusedBefore; i < game_->Violations().size(); ++i)
            emit Refused(game_->Violations()[i]);
        return;
    }
    if (MessageType(packet) != MSG_LOGIN)
        return;
    game_.emplace(options_.humanMask, options_.seed);
    std::vector<GamePacket> opening{ServerPacket(MSG_LOGIN_REPLY)
                                        .Set("result", kLoginAccepted)
                                        .Set("turnSeconds", options_.turnSeconds)
                                        .Set("seat", options_.humanMask)};
    for (int seat = 0; seat < 4; ++seat)
        opening.push_back(PlayerAt(options_.humanMask, seat));
    for (const GamePacket& dealt : game_->Start())
        opening.push_back(dealt);
    Queue(std::move(opening));
}

void HandServer::Queue(std::vector<GamePacket> packets) {
    const bool idle = outbox_.empty();
    outbox_.insert(outbox_.end(), packets.begin(), packets.end());
    if (idle && !outbox_.empty())
        sendTimer_.start(options_.moveDelayMs);
}

void HandServer::SendNext() {
    if (outbox_.empty())
        return;
    const GamePacket packet = outbox_.front();
    outbox_.pop_front();
    link_.Write(QByteArrayView(packet.data(), kPacketSize));
    sent_.push_back(packet);
    if (!outbox_.empty())
        sendTimer_.start(options_.moveDelayMs);
    else if (game_ && game_->IsOver())
        emit HandOver();
}

} // namespace corvana::test

/*
 * Runs the server side of a test table: PacketLink delivers each client packet to Handle, which
 * answers prize, tournament and purchase requests through their helper objects and passes
 * everything else to HandGame, turning the changes it causes into signals. Every reply goes
 * through one outbox that SendNext drains one packet per timer tick, and the outbox is held after
 * a drop or a new connection until a login or an accepted reconnect. A login builds a new HandGame
 * seeded from the options' seed and the number of tables. TellClientTurn counts the packets queued
 * ahead of the client's turn, so ClientTurn fires only when the last of them has gone out.
 */
#include "hand_server.h"

#include "platform/text_codec.h"
#include "protocol/message_catalogue.h"
#include "protocol/packet_text.h"
#include "support/table_server/seat_chat.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/stand_in_tournament.h"

#include <QTimer>
#include <algorithm>
#include <array>
#include <bit>

namespace corvana::test {
namespace {

constexpr int kLoginAccepted = 1;
constexpr int kReconnectAccepted = 1;
constexpr int kReconnectRefused = 0;
// The name field is read at login with 31 passed as its last byte, and ReconnectFault compares the
// half-open range 16 to 32 against the login packet.
constexpr int kLoginNameByte = 16;
constexpr int kLoginNameBytes = 16;
constexpr int kRunIdByte = 16; // of the sign-up and the ranking request
// Kinds of the table status message: 0 opens the seat-shuffle notice and 2, carrying the hand id,
// closes it (DealAfterShuffle).
constexpr int kSeatChangeStatus = 0;
constexpr int kHandReadyStatus = 2;
// The base stake the client takes when the configuration message names none, as the
// stand-in's does; a purchase leaves it in the client's coins.
constexpr qint64 kRoomBase = 200;
constexpr int kMatchClockMs = 1000;

// Messages whose sequence bytes the client keeps and sends back.
bool CarriesSequence(quint8 type) {
    // ReconnectFault uses this to find the last sent packet whose sequence bytes the client must
    // echo; reconnect replies never count, so a refused reconnect does not change what the next
    // attempt has to carry.
    return type != MSG_RECONNECT_REPLY && (type < 71 || type > 99);
}

// What the server knows of the player at each seat. Two of them are members, so their badges
// show; the membership the player card names is the badge's level, and the head matches the sex.
struct SeatPlayer {
    int vip;
    const char* face;
    int sex; // 0 a woman
    const char* level;
    int points;
    const char* title;
};
// Indexed by server seat 0 to 3; PlayerAt looks the entry up by seat.
const std::array<SeatPlayer, 4> kSeatPlayers{{
    {0, "m3", 1, "秀才", 860, "称号：长工"},
    {3, "w2", 0, "举人", 2400, "称号：地主"},
    {0, "m5", 1, "童生", 120, "称号：佃户"},
    {6, "w4", 0, "进士", 5200, "称号：财主"},
}};

// The client's own seat carries its login name as the account, as the server knows it by; the
// client signs its phrases and emoticons with it. The computer seats are ready at once; the
// client is ready once the player has pressed the start button.
GamePacket PlayerAt(quint8 ownMask, int seat, const QByteArray& clientName) {
    // True only when ownMask is exactly this seat's bit: with the default mask 1 only seat 0 is
    // the client's, and a mask with two bits set matches no seat.
    const bool own = (1 << seat) == ownMask;
    const SeatPlayer& player = kSeatPlayers[static_cast<size_t>(seat)];
    // Only the own seat gets the login name decoded from GBK as uid and ready 0; seat 2, for
    // example, gets "seat3" and ready 1.
    return ServerPacket(MSG_PLAYER_INFO)
        .Set("vip", player.vip)
        .Set("memberLevel", player.vip)
        .Set("faceId", QString::fromUtf8(player.face))
        .Set("sex", player.sex)
        .Set("levelName", QString::fromUtf8(player.level))
        .Set("points", player.points)
        .Set("seatTitle", QString::fromUtf8(player.title))
        .Set("ownMask", ownMask)
        .Set("username", SeatName(seat))
        .Set("namePrefix", QStringLiteral("新手"))
        .Set("uid", own ? FromGbk(clientName) : QStringLiteral("seat%1").arg(seat + 1))
        .Set("coins", 100000)
        .Set("ready", own ? 0 : 1)
        .Set("seatMask", 1 << seat);
}

} // namespace

// shop_ sees every queued packet through Told (Queue), so it is built with the human mask, the
// cigarette price and the room's base stake.
HandServer::HandServer(HandServerOptions options, QObject* parent)
    : QObject(parent), options_(options),
      shop_(options.humanMask, options.cigarettePrice, kRoomBase) {
    // SendNext restarts this timer while the outbox holds packets, so they go out one every
    // moveDelayMs.
    sendTimer_.setSingleShot(true);
    connect(&link_, &PacketLink::PacketReceived, this, [this](const GamePacket& packet) {
        // Recorded before handling; ReconnectFault reads the first packet received as the login to
        // compare names with.
        received_.push_back(packet);
        Handle(packet);
    });
    connect(&sendTimer_, &QTimer::timeout, this, &HandServer::SendNext);
    matchClock_.setInterval(kMatchClockMs);
    connect(&matchClock_, &QTimer::timeout, this, &HandServer::StartDueMatches);
    matchClock_.start();
    // What was queued for one connection is not for the next: a new connection hears nothing
    // until its login (a new table) or its reconnect message (the hand goes on).
    connect(&link_, &PacketLink::Connected, this, [this] { outboxHeld_ = true; });
}

bool HandServer::Listen(quint16 port) {
    return link_.Listen(port);
}

void HandServer::Handle(const GamePacket& packet) {
    // Handled before the table check, so a reconnect with no table is refused by ReconnectFault
    // rather than ignored.
    if (MessageType(packet) == MSG_RECONNECT) {
        Reconnect(packet);
        return;
    }
    // A login while a table is set, whether the client left it or the lobby sent the client
    // back in the middle of a hand without a leave, starts over: it sits down at a new table.
    if (game_ && MessageType(packet) == MSG_LOGIN) {
        // With game_ emptied, the test below fails and the login falls through to the new-table
        // path at the end of Handle.
        game_.reset();
        play_.reset();
        runs_.reset();
        outbox_.clear();
        clientTurnTold_ = false;
        turnOnItsWay_.reset();
        dealDeferred_ = false;
    }
    if (game_) {
        // Side requests are answered without HandGame and return early, so the game judges only
        // game packets.
        if (options_.prizes && MessageType(packet) == MSG_PRIZE_POOL_REQUEST) {
            Queue({prizes_.Jackpot()});
            return;
        }
        if (play_ && MessageType(packet) == MSG_MATCH_SIGNUP) {
            Queue({play_->SignUpAnswer(packet)});
            emit MatchLog(QStringLiteral("sign up for run %1").arg(ReadI32Le(packet, kRunIdByte)));
            return;
        }
        if (runs_ && MessageType(packet) == MSG_MATCH_RANK_REQUEST) {
            AnswerRankRequest(packet);
            return;
        }
        if (options_.goods && MessageType(packet) == MSG_BUY_GOODS) {
            AnswerPurchase(packet);
            return;
        }
        if (options_.prizes && MessageType(packet) == MSG_PRIZE_RANKING_REQUEST) {
            if (const std::optional<GamePacket> answer = winnings_.Answer(packet)) {
                Queue({*answer});
                emit ShopLog(QStringLiteral("prize ranking sent"));
            } else
                emit Refused(QStringLiteral("malformed prize ranking request"));
            return;
        }
        // Snapshots taken before the game answers, so each change it makes (a new refusal, the
        // leave, the end of the hand, a new chat) is signalled once.
        const qsizetype refusedBefore = game_->Violations().size();
        const bool leftBefore = game_->ClientLeft();
        const bool overBefore = game_->IsOver();
        const size_t chatsBefore = game_->ClientChats().size();
        Queue(game_->OnClientPacket(packet));
        // A call or play taken ends the client's turn: a turn of its that follows at once, after
        // the computer seats' moves, is a new one.
        const quint8 type = MessageType(packet);
        // Only a taken call or play ends the turn; a refused one adds a violation and leaves
        // clientTurnTold_ set, so no second ClientTurn is emitted.
        if ((type == MSG_CALL || type == MSG_PLAY) && game_->Violations().size() == refusedBefore)
            clientTurnTold_ = false;
        if (options_.goods && game_->IsOver() && !overBefore)
            emit ShopLog(
                QStringLiteral("hand %1 stake %2").arg(game_->HandsDealt()).arg(shop_.Stake()));
        if (options_.prizes && game_->IsOver() && !overBefore) {
            Queue(prizes_.AfterHand(game_->HandsDealt()));
            Queue(winnings_.AfterHand(game_->HandsDealt()));
        }
        if (play_ && game_->IsOver() && !overBefore)
            Queue(play_->AfterHand(StandInTournament::ServerClock()));
        if (game_->ClientLeft() && !leftBefore)
            emit ClientLeft();
        if (game_->ClientChats().size() > chatsBefore)
            emit ClientChat(game_->ClientChats().back());
        for (qsizetype i = refusedBefore; i < game_->Violations().size(); ++i)
            emit Refused(game_->Violations()[i]);
        if (game_->ClientReady()) {
            emit ClientReady(game_->HandsDealt());
            // The first hand is dealt at once, without the goods update, the run update or the
            // shuffle notice.
            if (game_->HandsDealt() == 0)
                Queue(game_->Start());
            else if (options_.hands == 0 || game_->HandsDealt() < options_.hands) {
                if (options_.goods)
                    Queue({goods_.SpendChip()});
                if (runs_)
                    Queue(runs_->AfterHand(StandInTournament::ServerClock()));
                DealAfterShuffle(game_->Start());
            }
        }
        // Called after every client packet so a turn reached through the computer seats' moves is
        // measured against what has just been queued.
        TellClientTurn();
        // Counts every play packet, refused ones too; with dropAfterPlay = 3 the third play's
        // answers stay in the held outbox until a reconnect.
        if (type == MSG_PLAY && ++clientPlays_ == options_.dropAfterPlay)
            DropClient();
        return;
    }
    if (MessageType(packet) != MSG_LOGIN)
        return;
    // Only a login opens a table: the outbox is released and tables_ counts from 1.
    outboxHeld_ = false;
    ++tables_;
    const QByteArray clientName =
        ReadTextBytes(packet, kLoginNameByte, kLoginNameByte + kLoginNameBytes - 1);
    // Each new table shuffles apart, so no card of the table left comes back by chance.
    game_.emplace(options_.humanMask, options_.seed + static_cast<quint32>(tables_ - 1),
                  HandChat{.seatsChat = options_.seatsChat, .clientName = clientName});
    std::vector<GamePacket> opening{ServerPacket(MSG_LOGIN_REPLY)
                                        .Set("result", kLoginAccepted)
                                        .Set("turnSeconds", options_.turnSeconds)
                                        .Set("seat", options_.humanMask)
                                        .Set("advert", options_.advertUrl)};
    for (int seat = 0; seat < 4; ++seat)
        opening.push_back(PlayerAt(options_.humanMask, seat, clientName));
    if (options_.goods)
        opening.push_back(goods_.ListPacket());
    if (options_.prizes) {
        for (const GamePacket& told : winnings_.AfterLogin())
            opening.push_back(told);
    }
    if (!options_.matchConfigUrl.isEmpty()) {
        for (const GamePacket& told : StandInTournament::Opening(options_.matchConfigUrl, 0))
            opening.push_back(told);
        // The index of the lowest set bit of humanMask: mask 4 gives seat 2.
        const int ownSeat = std::countr_zero(static_cast<unsigned>(options_.humanMask));
        runs_.emplace(StandInTournament::ServerClock(), SeatName(ownSeat),
                      options_.firstMatchInSeconds);
        for (const GamePacket& listed : runs_->Opening())
            opening.push_back(listed);
        if (options_.matchRuns)
            play_.emplace(*runs_);
    }
    if (play_)
        opening.push_back(play_->MyList());
    // The deal joins the opening, so the TellClientTurn at the end can see the human seat's turn
    // at once.
    if (options_.dealAtLogin) {
        for (const GamePacket& dealt : game_->Start())
            opening.push_back(dealt);
    }
    Queue(std::move(opening));
    emit ClientLoggedIn();
    TellClientTurn();
}

void HandServer::TellClientTurn() {
    // A deal held back by the shuffle notice gives the turn when it is queued.
    if (dealDeferred_)
        return;
    const bool toCall = game_ && game_->HumanToCall();
    const bool toPlay = game_ && game_->HumanToPlay();
    // The turn's last packet is the last one queued: with three packets in the outbox ClientTurn
    // fires after the third goes out, with none it fires right away.
    if ((toCall || toPlay) && !clientTurnTold_)
        turnOnItsWay_ = TurnOnItsWay{.playing = toPlay, .packetsLeft = outbox_.size()};
    // Stays set for as long as the turn lasts, so later calls do not restart the count; it clears
    // once the client has no decision to make.
    clientTurnTold_ = toCall || toPlay;
    if (turnOnItsWay_ && turnOnItsWay_->packetsLeft == 0)
        TurnArrives();
}

void HandServer::TurnArrives() {
    const bool playing = turnOnItsWay_->playing;
    turnOnItsWay_.reset();
    emit ClientTurn(playing);
}

void HandServer::DealAfterShuffle(std::vector<GamePacket> dealt) {
    if (options_.shuffleNoticeMs <= 0) {
        Queue(std::move(dealt));
        return;
    }
    // The opening status goes out now; the deal waits for the timer.
    Queue({ServerPacket(MSG_TABLE_STATUS).Set("kind", kSeatChangeStatus).Set("now", 1)});
    // Read from the first dealt packet, so dealt must not be empty, and sent back in the closing
    // status.
    const qint64 handId = ReadI32Le(dealt.front(), kHandIdByte);
    dealDeferred_ = true;
    // The table number is captured so that a login during the wait, which raises tables_, makes
    // the callback drop the old table's deal.
    QTimer::singleShot(options_.shuffleNoticeMs, this,
                       [this, handId, table = tables_, dealt = std::move(dealt)] {
                           // A login meanwhile set a new table: the deal was the old one's.
                           if (table != tables_)
                               return;
                           // Cleared before TellClientTurn, which returns early while it is set.
                           dealDeferred_ = false;
                           Queue({ServerPacket(MSG_TABLE_STATUS)
                                      .Set("kind", kHandReadyStatus)
                                      .Set("handId", handId)});
                           Queue(dealt);
                           TellClientTurn();
                       });
}

void HandServer::StartDueMatches() {
    if (!play_)
        return;
    // Only match-state packets are logged; every packet returned is queued.
    std::vector<GamePacket> started = play_->StartsDue(StandInTournament::ServerClock());
    for (const GamePacket& packet : started)
        if (MessageType(packet) == MSG_MATCH_STATE)
            emit MatchLog(QStringLiteral("run %1 started").arg(ReadI32Le(packet, kRunIdByte)));
    Queue(std::move(started));
}

void HandServer::DropClient() {
    // The outbox is held before the link closes so SendNext sends nothing more; queued packets are
    // kept for the reconnect.
    outboxHeld_ = true;
    sendTimer_.stop();
    link_.Close();
}

void HandServer::Reconnect(const GamePacket& packet) {
    const QString fault = ReconnectFault(packet);
    const GamePacket reply =
        ServerPacket(MSG_RECONNECT_REPLY)
            .Set("result", fault.isEmpty() ? kReconnectAccepted : kReconnectRefused);
    // Written straight to the link, past the held outbox, whether the reconnect is accepted or
    // not, and kept in sent_ like any sent packet.
    link_.Write(QByteArrayView(reply.data(), kPacketSize));
    sent_.push_back(reply);
    if (!fault.isEmpty()) {
        emit Refused(fault);
        return;
    }
    // Accepted: the held packets go out again, starting after one move delay.
    outboxHeld_ = false;
    ++reconnections_;
    emit Reconnected();
    if (!outbox_.empty())
        sendTimer_.start(options_.moveDelayMs);
}

void HandServer::AnswerRankRequest(const GamePacket& packet) {
    const qint32 cid = ReadI32Le(packet, kRunIdByte);
    if (std::optional<std::vector<GamePacket>> pages = runs_->RankingOf(cid)) {
        Queue(std::move(*pages));
        emit MatchLog(QStringLiteral("ranking of run %1").arg(cid));
    } else
        emit Refused(QStringLiteral("ranking asked for run %1, which is not listed").arg(cid));
}

void HandServer::AnswerPurchase(const GamePacket& packet) {
    ShopAnswer answer = shop_.OnBuyGoods(packet, goods_);
    if (!answer.refused.isEmpty()) {
        ++shopRefusals_;
        emit Refused(answer.refused);
        return;
    }
    Queue(std::move(answer.packets));
    emit ShopLog(answer.accepted);
}

qsizetype HandServer::RefusedCount() const {
    // Game violations and shop refusals only; the other refusals (malformed prize ranking request,
    // unknown run, reconnect faults) are signalled but not counted.
    return (game_ ? game_->Violations().size() : 0) + shopRefusals_;
}

QString HandServer::ReconnectFault(const GamePacket& packet) const {
    if (!game_)
        return QStringLiteral("reconnect before any login");
    // The first packet received, compared over the sixteen name bytes.
    const GamePacket& login = received_.front();
    if (!std::equal(packet.begin() + kLoginNameByte,
                    packet.begin() + kLoginNameByte + kLoginNameBytes,
                    login.begin() + kLoginNameByte))
        return QStringLiteral("reconnect under another name");
    const auto lastWithSequence = std::find_if(sent_.rbegin(), sent_.rend(), [](const auto& p) {
        return CarriesSequence(MessageType(p));
    });
    // Until a packet carrying sequence bytes has been sent, any sequence bytes pass.
    if (lastWithSequence != sent_.rend() &&
        (packet[kSeqNumByte] != (*lastWithSequence)[kSeqNumByte] ||
         packet[kSeqNumByte + 1] != (*lastWithSequence)[kSeqNumByte + 1]))
        return QStringLiteral("reconnect with stale sequence bytes");
    const auto deal = std::find_if(sent_.rbegin(), sent_.rend(),
                                   [](const auto& p) { return MessageType(p) == MSG_DEAL; });
    // Before any deal the hand id to match is 0.
    const qint32 handId = deal == sent_.rend() ? 0 : ReadI32Le(*deal, kHandIdByte);
    if (ReadI32Le(packet, kHandIdByte) != handId)
        return QStringLiteral("reconnect into another hand");
    return {};
}

void HandServer::Queue(std::vector<GamePacket> packets) {
    for (const GamePacket& packet : packets)
        shop_.Told(packet);
    // The timer starts only when the outbox goes from empty to full; while packets remain,
    // SendNext keeps the chain going, and restarting here would delay the next send.
    const bool idle = outbox_.empty();
    outbox_.insert(outbox_.end(), packets.begin(), packets.end());
    if (idle && !outbox_.empty())
        sendTimer_.start(options_.moveDelayMs);
}

void HandServer::SendNext() {
    // While held, the timer is not restarted; Reconnect starts it again.
    if (outbox_.empty() || outboxHeld_)
        return;
    const GamePacket packet = outbox_.front();
    outbox_.pop_front();
    link_.Write(QByteArrayView(packet.data(), kPacketSize));
    sent_.push_back(packet);
    // Counts down the packets ahead of the client's turn; the one that reaches zero emits
    // ClientTurn.
    if (turnOnItsWay_ && --turnOnItsWay_->packetsLeft == 0)
        TurnArrives();
    if (!outbox_.empty())
        sendTimer_.start(options_.moveDelayMs);
    else if (game_ && game_->IsOver())
        emit HandOver(game_->HandsDealt());
}

} // namespace corvana::test

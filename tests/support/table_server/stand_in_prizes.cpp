/*
 * Keeps the room's jackpot value. After each hand it returns the raised jackpot notice first, then
 * that hand's own-prize notice.
 */
#include "support/table_server/stand_in_prizes.h"

#include "protocol/message_catalogue.h"
#include "protocol/server_notice_message.h"
#include "support/table_server/server_packets.h"

#include <array>

namespace corvana::test {
namespace {

struct Award {
    qint64 ownPrize;
    int jade;
};
constexpr std::array kAwards{Award{2345, 12}, Award{0, 5}, Award{1500, 0}};

} // namespace

GamePacket StandInPrizes::Jackpot() const {
    return ServerPacket(MSG_SERVER_NOTICE)
        .Set("mode", kNoticeJackpot)
        .Set("text", QString::number(jackpot_));
}

std::vector<GamePacket> StandInPrizes::AfterHand(int hand) {
    // The awards cycle with the hand number, so hands 1 and 4 both get the first award; hand
    // counts from 1.
    const Award& award = kAwards[static_cast<size_t>(hand - 1) % kAwards.size()];
    const GamePacket notice =
        ServerPacket(MSG_SERVER_NOTICE)
            .Set("mode", kNoticeOwnPrize)
            .Set("awardText",
                 QStringLiteral("%1;%2;0;%3").arg(hand).arg(award.ownPrize).arg(award.jade));
    // Hand 1 sets the jackpot to 12345 and each later hand adds 1111 (hand 2 gives 13456);
    // Jackpot() is built after this, so the notice carries the new value.
    jackpot_ = hand == 1 ? 12345 : jackpot_ + 1111;
    return {Jackpot(), notice};
}

} // namespace corvana::test

/*
 * Builds the packets and scripts that seat four players and start a hand. Fixed sample players
 * become player-info packets, and a fixed 27-card deal becomes a deal packet with a hand id. The
 * scripts are lists of send steps, in the order the server sends them.
 */
#include "seating_script.h"

#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

namespace corvana::test {

std::array<SeatedPlayer, 4> FourPlayers() {
    // Brace order follows SeatedPlayer: mask, nickname, account, faceId, coins, vip, ready; prefix
    // and title keep their defaults. The fourth player has an empty face id.
    return {{
        {1, QStringLiteral("东风"), QStringLiteral("east01"), QStringLiteral("m2"), 19999, 0, true},
        {2, QStringLiteral("南风"), QStringLiteral("south02"), QStringLiteral("w10"), 20000, 3,
         true},
        {4, QStringLiteral("西风"), QStringLiteral("west03"), QStringLiteral("m10"), 60000, 6,
         true},
        {8, QStringLiteral("北风"), QStringLiteral("north04"), QStringLiteral(""), 1234567, 0,
         true},
    }};
}

GamePacket PlayerInfoPacket(quint8 ownMask, const SeatedPlayer& player) {
    return ServerPacket(MSG_PLAYER_INFO)
        .Set("ownMask", ownMask)
        .Set("username", player.nickname)
        .Set("faceId", player.faceId)
        .Set("coins", player.coins)
        .Set("seatTitle", player.title)
        .Set("uid", player.account)
        .Set("namePrefix", player.prefix)
        .Set("ready", player.ready ? 1 : 0)
        .Set("vip", player.vip)
        .Set("seatMask", player.mask);
}

// Each card packs its id into the top byte, the face into bits 8 to 15 and the suit into the low
// byte. Faces step by 5 modulo 13, so i and i + 13 share a face but take suits two places apart.
// For example, i = 1 gives face 8 and suit 2: (2 << 24) | (8 << 8) | 2.
std::array<qint32, 27> SampleDeal() {
    std::array<qint32, 27> cards{};
    const int suits[] = {1, 2, 4, 8};
    for (int i = 0; i < 26; ++i) {
        const int face = 3 + (i * 5) % 13;
        const int suit = suits[(i / 13 + i) % 4];
        cards[i] = (i + 1) << 24 | face << 8 | suit;
    }
    cards[26] = 100 << 24 | 17 << 8 | 1; // the big joker
    return cards;
}

GamePacket DealPacket(const std::array<qint32, 27>& cards, qint32 handId) {
    ServerPacket deal(MSG_DEAL);
    // Card i lands at byte 16 + 4 * i, low byte first.
    for (int i = 0; i < 27; ++i)
        deal.Set("card", i, cards[i]);
    return deal.Set("handId", handId);
}

GamePacket CallTurnPacket(quint8 seatMask, int banker) {
    return ServerPacket(MSG_CALL_TURN).Set("seat", seatMask).Set("banker", banker);
}

GamePacket CallResultPacket(quint8 seatMask, int choice, int face, int suit) {
    return ServerPacket(MSG_CALL_RESULT)
        .Set("seat", seatMask)
        .Set("choice", choice)
        .Set("face", face)
        .Set("suit", suit);
}

TableScript SeatPlayersScript(quint8 ownMask, const std::array<SeatedPlayer, 4>& players) {
    TableScript script;
    for (const SeatedPlayer& player : players)
        script.push_back(SendStep{PlayerInfoPacket(ownMask, player)});
    return script;
}

TableScript DealAndCallingScript(quint8 bankerMask, qint32 handId) {
    // The calling turn names the banker's mask with a banker value of 1.
    return {SendStep{DealPacket(SampleDeal(), handId)}, SendStep{CallTurnPacket(bankerMask, 1)}};
}

} // namespace corvana::test

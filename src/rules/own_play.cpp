/*
 * Judges the own raised cards against the play to beat, and checks the server's echo of a one-card
 * play against the last packet and the hand.
 */
#include "own_play.h"

#include <algorithm>

namespace corvana {

OwnPlay JudgeOwnPlay(std::span<const CardSlot> raised, PaiType lastType,
                     std::span<const CardCode> lastCards) {
    OwnPlay play;
    play.cards.assign(raised.begin(), raised.end());
    // stable_sort keeps equal faces in hand order and gives the highest-first order GetPaiType
    // expects.
    std::stable_sort(
        play.cards.begin(), play.cards.end(),
        [](const CardSlot& a, const CardSlot& b) { return CardFace(a.Value) > CardFace(b.Value); });
    std::vector<CardCode> codes;
    for (const CardSlot& card : play.cards)
        codes.push_back(card.Value);
    const PaiType type = GetPaiType(codes);
    // The type is kept only when it is valid and either leads or beats; otherwise it stays kNone
    // while the cards remain sorted.
    if (type != pai::kNone && (lastType == pai::kNone || CanBeat(codes, type, lastCards, lastType)))
        play.type = type;
    return play;
}

bool EchoConfirmsOwnPlay(std::int32_t ownPKValue, std::int16_t ownPKCount, int suit, int face) {
    return ownPKCount == 1 && CardSuit(ownPKValue) == suit && CardFace(ownPKValue) == face;
}

std::optional<int> FindEchoedCard(std::span<const CardSlot> hand, int suit, int face) {
    // The first match wins, so of two copies the one earlier in the hand is chosen.
    for (size_t i = 0; i < hand.size(); ++i) {
        if (CardSuit(hand[i].Value) == suit && CardFace(hand[i].Value) == face)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

} // namespace corvana

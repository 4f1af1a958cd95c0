/*
 * Maps card codes to picture indexes and builds the 108-card double deck, with ids given in push
 * order.
 */
#include "card_code.h"

#include "rules/bit_index.h"

namespace corvana {

int CardPicIndex(CardCode code) {
    // Example: the king of hearts has suit 4, index 2, so 2 * 16 + 13 = 45.
    return BitToIndex(CardSuit(code)) * 16 + CardFace(code);
}

std::vector<CardCode> DoubleDeck() {
    std::vector<CardCode> deck;
    deck.reserve(108);
    int id = 0;
    for (int copy = 0; copy < 2; ++copy) {
        for (int face = kFaceLowest; face <= kFaceTwo; ++face)
            for (int suit : {kDiamonds, kClubs, kHearts, kSpades})
                deck.push_back(MakeCardCode(face, suit, id++));
        deck.push_back(MakeCardCode(kFaceSmallJoker, kDiamonds, id++));
        deck.push_back(MakeCardCode(kFaceBigJoker, kDiamonds, id++));
    }
    return deck;
}

} // namespace corvana

/*
 * Converts between card text and CardCode values for tests, in both directions. ParseCard splits a
 * token into a face, found by its position in a name table, and a suit letter. The jokers are
 * matched whole and always built with diamonds. Cards reads whitespace-separated tokens and gives
 * each card its position as its id, and Hand wraps those cards in slots. CardName and Names turn
 * codes back into the same notation.
 */
#pragma once

// Cards written the way players write them: "Ks 10h 5c Ad 2d SJ BJ" (face, then suit d c h s;
// SJ and BJ the jokers). Copies get different ids, in the order written.
#include "rules/bit_index.h"
#include "rules/card_code.h"
#include "rules/seats.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace corvana::testing_cards {

// The face is kFaceLowest plus its position in the table, so "3" is the lowest and "2" the
// highest. Any other text throws std::invalid_argument.
inline int ParseFace(std::string_view face) {
    static constexpr std::string_view kNames[] = {"3",  "4", "5", "6", "7", "8", "9",
                                                  "10", "J", "Q", "K", "A", "2"};
    for (int i = 0; i < 13; ++i)
        if (kNames[i] == face)
            return kFaceLowest + i;
    throw std::invalid_argument("unknown face " + std::string(face));
}

inline int ParseSuit(char suit) {
    switch (suit) {
    case 'd':
        return kDiamonds;
    case 'c':
        return kClubs;
    case 'h':
        return kHearts;
    case 's':
        return kSpades;
    default:
        throw std::invalid_argument(std::string("unknown suit ") + suit);
    }
}

// The last character is the suit and everything before it the face, so "10h" splits into "10" and
// 'h'.
inline CardCode ParseCard(std::string_view token, int id) {
    if (token == "SJ")
        return MakeCardCode(kFaceSmallJoker, kDiamonds, id);
    if (token == "BJ")
        return MakeCardCode(kFaceBigJoker, kDiamonds, id);
    return MakeCardCode(ParseFace(token.substr(0, token.size() - 1)), ParseSuit(token.back()), id);
}

// The id is the number of cards already read, so "Ks Ks" gives ids 0 and 1. Stream extraction
// skips any run of whitespace.
inline std::vector<CardCode> Cards(std::string_view text) {
    std::vector<CardCode> cards;
    std::istringstream in{std::string(text)};
    for (std::string token; in >> token;)
        cards.push_back(ParseCard(token, static_cast<int>(cards.size())));
    return cards;
}

// A hand whose entries show their cards in controls 100, 101, ...
inline std::vector<CardSlot> Hand(std::string_view text) {
    std::vector<CardSlot> hand;
    for (CardCode code : Cards(text))
        hand.push_back(CardSlot{code, static_cast<std::int16_t>(100 + hand.size())});
    return hand;
}

// Jokers are recognised by face alone, so their suit is never printed and any suit reads back as
// SJ or BJ.
inline std::string CardName(CardCode code) {
    static constexpr const char* kFaces[] = {"3",  "4", "5", "6", "7", "8", "9",
                                             "10", "J", "Q", "K", "A", "2"};
    const int face = CardFace(code);
    if (face == kFaceSmallJoker)
        return "SJ";
    if (face == kFaceBigJoker)
        return "BJ";
    const char* suits = "dchs";
    // The suit bit's index picks the letter: the spade bit 8 gives index 3, which is 's'.
    return std::string(kFaces[face - kFaceLowest]) + suits[BitToIndex(CardSuit(code))];
}

inline std::string Names(const std::vector<CardCode>& cards) {
    std::string text;
    for (CardCode code : cards)
        text += (text.empty() ? "" : " ") + CardName(code);
    return text;
}

inline std::string Names(const std::vector<CardSlot>& hand) {
    // Only the card values are kept; the control numbers are dropped before naming.
    std::vector<CardCode> cards;
    for (const CardSlot& slot : hand)
        cards.push_back(slot.Value);
    return Names(cards);
}

} // namespace corvana::testing_cards

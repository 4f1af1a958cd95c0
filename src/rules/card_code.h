#pragma once

#include <cstdint>
#include <vector>

namespace corvana {

// One card as the server encodes it: byte 0 the suit mask, byte 1 the face, byte 2 an extra
// byte echoed when calling, byte 3 the id that tells the two copies of a card apart.
using CardCode = std::int32_t;

// Suit masks (byte 0).
inline constexpr int kDiamonds = 1;
inline constexpr int kClubs = 2;
inline constexpr int kHearts = 4;
inline constexpr int kSpades = 8;

// Faces (byte 1) compare by number: 3 to 10, then jack to ace, the two, the jokers.
inline constexpr int kFaceLowest = 3;
inline constexpr int kFaceFive = 5;
inline constexpr int kFaceTen = 10;
inline constexpr int kFaceKing = 13;
inline constexpr int kFaceAce = 14;
inline constexpr int kFaceTwo = 15;
inline constexpr int kFaceSmallJoker = 16;
inline constexpr int kFaceBigJoker = 17;

// Fields are read as bytes, so a code whose id byte is 128 or more (a negative value) still
// gives its face and suit instead of negative numbers.
constexpr int CardFace(CardCode code) {
    return static_cast<int>((static_cast<std::uint32_t>(code) >> 8) & 0xFFu);
}
constexpr int CardSuit(CardCode code) {
    return static_cast<int>(static_cast<std::uint32_t>(code) & 0xFFu);
}
constexpr int CardId(CardCode code) {
    return static_cast<int>(static_cast<std::uint32_t>(code) >> 24);
}

constexpr CardCode MakeCardCode(int face, int suit, int id = 0) {
    return static_cast<CardCode>((static_cast<std::uint32_t>(id & 0xFF) << 24) |
                                 (static_cast<std::uint32_t>(face & 0xFF) << 8) |
                                 static_cast<std::uint32_t>(suit & 0xFF));
}

// Index into the 64-entry card picture table: a block of 16 per suit, faces at their own
// number; 16 and 17 are the jokers (suit 0 or 1), 18 the card back.
int CardPicIndex(CardCode code);

// The 108 cards of two decks: every face 3 to 15 in every suit twice, two small and two big
// jokers (suit byte 1), with the ids 0 to 107.
std::vector<CardCode> DoubleDeck();

} // namespace corvana

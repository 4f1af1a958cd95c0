/*
 * Decodes the two coin messages, which share the sign-and-amount prefix that ReadCoinChange reads.
 * It also applies a change to a coin count, clamping at both ends instead of wrapping.
 */
#include "protocol/coins_messages.h"

#include "protocol/match_text.h"

#include <limits>

namespace corvana {
namespace {

constexpr int kSignByte = 16;
constexpr int kAmountByte = 17;
constexpr int kTextByte = 25;
constexpr int kLastUidByte = 41;

CoinChange ReadCoinChange(const GamePacket& Msg) {
    return {.Subtract = ReadU8(Msg, kSignByte) != 0, .Amount = ReadU64Le(Msg, kAmountByte)};
}

} // namespace

MyCoinsMessage DecodeMyCoinsMessage(const GamePacket& Msg) {
    return {.Change = ReadCoinChange(Msg), .Text = ReadMatchText(Msg, kTextByte)};
}

PlayerCoinsMessage DecodePlayerCoinsMessage(const GamePacket& Msg) {
    return {.Change = ReadCoinChange(Msg), .uid = ReadMatchText(Msg, kTextByte, kLastUidByte)};
}

quint64 ApplyCoinChange(quint64 coins, const CoinChange& change) {
    // When subtracting, an amount at or above the coins gives 0; for example, 5 coins minus 9
    // gives 0.
    if (change.Subtract)
        return change.Amount >= coins ? 0 : coins - change.Amount;
    // room is how far coins can rise before overflowing. With coins = max - 3, an amount of 3
    // gives max and an amount of 2 gives max - 1.
    const quint64 room = std::numeric_limits<quint64>::max() - coins;
    return change.Amount >= room ? std::numeric_limits<quint64>::max() : coins + change.Amount;
}

} // namespace corvana

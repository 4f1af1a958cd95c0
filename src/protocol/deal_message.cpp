/*
 * Decodes the deal into 27 checked card codes and the hand id. Each refusal is left for the
 * handler to raise when it calls Get().
 */
#include "deal_message.h"

namespace corvana {
namespace {

constexpr int kFirstCardByte = 16;

} // namespace

DealMessage DecodeDealMessage(const GamePacket& Msg) {
    DealMessage deal{.Cards = {}, .HandId = DecodeHandId(Msg)};
    // Card i sits at byte 16 + 4i, so the last card, i = 26, takes bytes 120 to 123.
    for (int i = 0; i < kDealCardCount; ++i)
        deal.Cards[static_cast<size_t>(i)] =
            ReadNonNegativeI32Le(Msg, kFirstCardByte + 4 * i, "card id does not fit a card code");
    return deal;
}

CheckedValue<qint32> DecodeHandId(const GamePacket& Msg) {
    return ReadNonNegativeI32Le(Msg, kHandIdByte, "hand id does not fit its signed field");
}

} // namespace corvana

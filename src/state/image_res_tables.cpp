/*
 * Builds the table of picture numbers as decimal text for the large set at scale 1.0 exactly, or
 * the small set otherwise. FillFrom numbers each table consecutively, and single entries are then
 * overwritten where two slots share a picture.
 */
#include "image_res_tables.h"

namespace corvana {
namespace {

constexpr int kSuits = 4;
constexpr int kLowestFace = 3;
constexpr int kTwoFace = 15;
constexpr int kSmallJoker = 16;
constexpr int kBigJoker = 17;
constexpr int kCardBack = 18;

template <std::size_t N> void FillFrom(std::array<QString, N>& table, int first) {
    for (std::size_t i = 0; i < N; ++i)
        table[i] = QString::number(first + static_cast<int>(i));
}

// In the large set each entry's number equals its index, suit x 16 + face; for example, suit 2
// face 5 is "37". Indexes below face 3 stay empty.
void FillLargeCards(std::array<QString, 64>& cards) {
    for (int suit = 0; suit < kSuits; ++suit) {
        // The jokers and the back exist only after the first suit.
        const int lastFace = suit == 0 ? kCardBack : kTwoFace;
        for (int face = kLowestFace; face <= lastFace; ++face)
            cards[static_cast<std::size_t>(16 * suit + face)] = QString::number(16 * suit + face);
    }
}

// Small pictures run ace, two, three .. king per suit from 301.
void FillSmallCards(std::array<QString, 64>& cards) {
    for (int suit = 0; suit < kSuits; ++suit) {
        for (int face = kLowestFace; face <= kTwoFace; ++face) {
            // Faces 14 and 15 become ranks 1 and 2. For example, suit 1 face 14 gives 300 + 13 + 1
            // = "314".
            const int rank = face <= 13 ? face : face - 13;
            cards[static_cast<std::size_t>(16 * suit + face)] =
                QString::number(300 + 13 * suit + rank);
        }
    }
    cards[kSmallJoker] = QStringLiteral("353");
    cards[kBigJoker] = QStringLiteral("354");
    // The card back is "18" in both sets.
    cards[kCardBack] = QString::number(kCardBack);
}

} // namespace

ImageResTables InitImageRes(double layoutScaleX) {
    ImageResTables tables;
    const bool large = layoutScaleX == 1.0;
    if (large)
        FillLargeCards(tables.CardPicId);
    else
        FillSmallCards(tables.CardPicId);

    // On the small scale, entries 2 onward run from 281, and entries 0 and 1 are then set to the
    // large set's 150 and 151.
    FillFrom(tables.AnNiuPicId, large ? 150 : 281);
    if (!large) {
        // The send button has one size for both scales.
        tables.AnNiuPicId[0] = QStringLiteral("150");
        tables.AnNiuPicId[1] = QStringLiteral("151");
    }
    FillFrom(tables.ReconnectPicId, 170);
    FillFrom(tables.OperationPicId, 178);
    FillFrom(tables.HeadPicId, 240);
    FillFrom(tables.ReadyPicId, 280);
    // Seat 3 reuses seat 0's picture instead of 283.
    tables.ReadyPicId[3] = QStringLiteral("280");
    FillFrom(tables.FinishPicId, 360);
    return tables;
}

} // namespace corvana

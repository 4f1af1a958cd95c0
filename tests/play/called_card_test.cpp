#include "play/called_card.h"

#include <gtest/gtest.h>
#include <vector>

namespace corvana {
namespace {

// Own hand: entry j shows card j of faces 3, 9, 15, 16 (small joker), 13, with picture
// controls in reverse order so that entries and controls differ.
SeatRecord OwnHand() {
    SeatRecord own;
    const int faces[] = {3, 9, 15, 16, 13};
    own.CardCount = 5;
    for (int j = 0; j < 5; ++j) {
        own.Cards[j].Value = MakeCardCode(faces[j], kHearts, j + 1);
        own.Cards[j].Ind = static_cast<std::int16_t>(4 - j);
    }
    return own;
}

RaisedCards RaisedControls(const std::vector<int>& controls) {
    RaisedCards raised{};
    for (int control : controls)
        raised[control] = true;
    return raised;
}

struct CallCase {
    const char* label;
    std::vector<int> raisedControls;
    std::optional<int> calledEntry;
};

class CalledCard : public testing::TestWithParam<CallCase> {};

TEST_P(CalledCard, TakesExactlyOneRaisedCardThatIsNotAJoker) {
    const CallCase& c = GetParam();
    const SeatRecord own = OwnHand();
    const auto called = CalledCardOf(own, RaisedControls(c.raisedControls));
    if (c.calledEntry)
        EXPECT_EQ(called, own.Cards[*c.calledEntry].Value);
    else
        EXPECT_EQ(called, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Raised, CalledCard,
    testing::Values(CallCase{"none", {}, std::nullopt}, CallCase{"three", {4}, 0},
                    CallCase{"two_face15", {2}, 2}, CallCase{"king", {0}, 4},
                    CallCase{"joker", {1}, std::nullopt},
                    CallCase{"two_cards", {4, 3}, std::nullopt},
                    CallCase{"card_and_joker", {4, 1}, std::nullopt},
                    // a raised control beyond the hand's count is not a card of the hand
                    CallCase{"outside_hand", {7}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CalledCard, SurvivesACountAndIndexesFromNowhere) {
    SeatRecord own = OwnHand();
    own.CardCount = 300;
    own.Cards[0].Ind = -1;
    own.Cards[1].Ind = 99;
    EXPECT_EQ(CalledCardOf(own, RaisedControls({2})), own.Cards[2].Value);
}

} // namespace
} // namespace corvana

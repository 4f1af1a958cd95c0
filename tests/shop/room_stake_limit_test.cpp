/*
 * Checks how the own room number comes from a seat's room value, and how that number picks a stake
 * limit from the room chip table. The tests pin the rounding and wrapping of RoomNumberOf case by
 * case and drive RoomStakeLimit with tables built by Rows. The last test runs GetRoomChipMax on a
 * ClientState, showing that the limit is taken from seat 0 and stored in the prize state.
 */
#include "shop/room_stake_limit.h"
#include "state/client_state.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace corvana {
namespace {

// This is the divisor of the room value, so kRoomUnit * 7 gives room 7.
constexpr double kRoomUnit = 65536;

// Exact halves go to the even room: 2.5 gives 2 and 3.5 gives 4. Room 257 wraps to 1. A value past
// 2^47 still keeps its room in the low byte. Negative, NaN and infinite values give 0, and so does
// the largest 64-bit value.
TEST(RoomNumber, IsTheRoomValueOverTheUnitRoundedHalfToEvenModulo256) {
    struct Case {
        const char* what;
        double roomValue;
        quint8 room;
    };
    const Case cases[] = {
        {"none", 0, 0},
        {"whole", kRoomUnit * 7, 7},
        {"half goes down to even", kRoomUnit * 2.5, 2},
        {"half goes up to even", kRoomUnit * 3.5, 4},
        {"below half", kRoomUnit * 3 + 100, 3},
        {"above half", kRoomUnit * 3 + 40000, 4},
        {"wraps at 256", kRoomUnit * 257, 1},
        {"top of the byte", kRoomUnit * 255, 255},
        {"beyond what 32 bits round", std::ldexp(1.0, 47) + kRoomUnit * 9, 9},
        {"largest unsigned 64-bit value", 18446744073709551615.0, 0},
        {"negative", -kRoomUnit * 3, 0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
        {"infinite", std::numeric_limits<double>::infinity(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RoomNumberOf(c.roomValue), c.room);
    }
}

// Every table starts with one default-built entry ahead of the given rows. Rows({}) is therefore
// that single entry, and the cases show it still gives the open limit of 99.
std::vector<RoomChip> Rows(std::initializer_list<RoomChip> rows) {
    std::vector<RoomChip> table(1);
    table.insert(table.end(), rows);
    return table;
}

// Keys are read by their leading digits, so "05" and "5abc" both match room 5, and the first match
// wins. If no row matches, or the matching row's limit is 0, the exact-case "other" row applies,
// and its value is returned as it stands, even -4. With no rows at all the limit is 99. With no
// match and no "other" row it is 0.
TEST(RoomStakeLimit, FollowsTheRoomTableWithOtherAndOpenFallbacks) {
    struct Case {
        const char* what;
        quint8 room;
        std::vector<RoomChip> rows;
        qint32 limit;
    };
    const Case cases[] = {
        {"room 0, other first", 0, Rows({{"other", 30}, {"1", 99}}), 30},
        {"room 0, numbered rows only", 0, Rows({{"1", 99}, {"2", 499}}), 99},
        {"empty table", 5, Rows({}), 99},
        {"empty table, room 0", 0, Rows({}), 99},
        {"no row and no other", 7, Rows({{"1", 99}, {"2", 499}}), 0},
        {"own row", 2, Rows({{"1", 99}, {"2", 499}, {"other", 30}}), 499},
        {"first matching row wins", 2, Rows({{"2", 40}, {"2", 50}}), 40},
        {"key read as a number", 5, Rows({{"05", 12}, {"5abc", 13}}), 12},
        {"leading digits", 5, Rows({{"5abc", 13}}), 13},
        {"other when no row", 7, Rows({{"1", 99}, {"other", 300}}), 300},
        {"other when the own row has no limit", 1, Rows({{"1", 0}, {"other", 300}}), 300},
        {"other is case-sensitive", 7, Rows({{"Other", 300}}), 0},
        {"other that has no limit", 7, Rows({{"other", -4}}), -4},
        {"room 0 takes an empty key", 0, Rows({{"", 25}, {"other", 30}}), 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RoomStakeLimit(c.room, c.rows), c.limit);
    }
}

// Only seat 0's value counts: seat 1 sits in room 5, yet the limit follows seat 0. Room 3 gives
// 199, and room 4 has no row, so it falls to "other" (30).
TEST(RoomStakeLimit, ComesFromTheOwnPlayersRoomValue) {
    ClientState state;
    state.match.RoomChipTab = Rows({{"3", 199}, {"other", 30}});
    state.seating.Detail[0].RoomValue = kRoomUnit * 3;
    state.seating.Detail[1].RoomValue = kRoomUnit * 5;
    GetRoomChipMax(state);
    EXPECT_EQ(state.prize.RoomChipMax, 199);
    state.seating.Detail[0].RoomValue = kRoomUnit * 4;
    GetRoomChipMax(state);
    EXPECT_EQ(state.prize.RoomChipMax, 30);
}

} // namespace
} // namespace corvana

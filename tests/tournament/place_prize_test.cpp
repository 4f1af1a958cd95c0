/*
 * Checks PlacePrize, which scans a prize table in order and returns the prize of the first rank
 * label whose single place or place range covers the given place. It returns an empty text when no
 * label covers the place. Table numbers its prizes by label position, so each expected prize shows
 * which label matched.
 */
#include "tournament/place_prize.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// The nth label gets prize number n and an empty third field; the counter starts at 0 and is
// pre-incremented, so the first label's prize is numbered 1.
PrizeTable Table(std::initializer_list<const char16_t*> labels) {
    PrizeTable prizes;
    int n = 0;
    for (const char16_t* label : labels)
        prizes.push_back({QString::fromUtf16(label), QStringLiteral("奖%1").arg(++n), QString()});
    return prizes;
}

TEST(PlacePrize, TheFirstLabelCoveringThePlaceGivesThePrize) {
    const PrizeTable prizes = Table({u"第1名", u"第2-3名", u"第4-10名"});
    const struct {
        qint16 place;
        const char* prize;
    } cases[] = {{1, "奖1"}, {2, "奖2"}, {3, "奖2"}, {5, "奖3"}, {10, "奖3"}, {11, ""}, {0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(PlacePrize(prizes, c.place), QString::fromUtf8(c.prize));
    }
}

// How labels are read: three numbers or a label with nothing between its ends covers no place. A
// label without digits reads as place 0. Range bounds come from the leading digits of each side,
// so 2x-5y covers 4. A range whose low end exceeds its high end covers nothing.
TEST(PlacePrize, LabelsThatCoverNoPlace) {
    const struct {
        const char* name;
        const char16_t* label;
        qint16 place;
        bool covers;
    } cases[] = {
        {"three numbers", u"第1-2-3名", 2, false},
        {"too short", u"第名", 0, false},
        {"a single place 0", u"第0名", 0, true},
        {"no number reads as 0", u"第几名", 0, true},
        {"a range read by leading numbers", u"第2x-5y名", 4, true},
        {"an upside-down range", u"第5-2名", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlacePrize(Table({c.label}), c.place).isEmpty(), !c.covers);
    }
}

// Place 2 is inside 1-3, so the scan stops there and the exact label 2 after it is never reached.
TEST(PlacePrize, LaterLabelsAreNotReadOnceOneCovers) {
    EXPECT_EQ(PlacePrize(Table({u"第1-3名", u"第2名"}), 2), QStringLiteral("奖1"));
}

} // namespace
} // namespace corvana

// The clock, duration and countdown texts of the tournament panels, across the minute, the
// hour, the day and midnight.
#include "platform/handler_fault.h"
#include "tournament/time_texts.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// Seconds in a day, used to build the values around midnight and whole days.
constexpr qint32 Day = 86400;

struct TimeTextCase {
    qint32 seconds;
    const char* text;
};

// With true the seconds are taken modulo a day and shown as two-digit hours, minutes and seconds.
// Day and Day+3599 wrap back to the first hour, and -1 wraps to the last second of the day.
TEST(TimeTexts, ClockTextIsTheTimeOfDayWithoutTheDate) {
    const TimeTextCase cases[] = {
        {0, "00:00:00"},
        {3661, "01:01:01"},
        {Day - 1, "23:59:59"},
        {Day, "00:00:00"},
        {Day + 3599, "00:59:59"},
        {1700000000, "22:13:20"}, // 2023-11-14 22:13:20 UTC, no time zone applied
        {-1, "23:59:59"},         // a second before 1970 is still a time of day
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeNumToStr(c.seconds, true), QString::fromUtf8(c.text)) << c.seconds;
}

// With false, zero and negative values give a bare zero-seconds text. Otherwise days, hours,
// minutes and seconds are shown, leaving out zero hours, minutes and seconds. The one exception is
// a whole number of days, which still ends in zero seconds.
TEST(TimeTexts, DurationTextLeavesOutZeroParts) {
    const TimeTextCase cases[] = {
        {0, "0秒"},
        {-1, "0秒"},
        {-90000, "0秒"},
        {59, "59秒"},
        {60, "1分"},
        {61, "1分1秒"},
        {3600, "1小时"},
        {3605, "1小时5秒"},
        {7260, "2小时1分"},
        {Day - 1, "23小时59分59秒"},
        {Day, "1天0秒"},
        {Day + 3661, "1天1小时1分1秒"},
        {2 * Day + 61, "2天1分1秒"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeNumToStr(c.seconds, false), QString::fromUtf8(c.text)) << c.seconds;
}

// Negative values show as all zeros; hours are not wrapped at 24 and widen past two digits, so 100
// hours reads 100:00:00.
TEST(TimeTexts, CountdownHasTwoDigitsAndUncappedHours) {
    const TimeTextCase cases[] = {
        {-5, "00:00:00"},        {0, "00:00:00"},           {1, "00:00:01"},
        {59, "00:00:59"},        {60, "00:01:00"},          {3599, "00:59:59"},
        {3600, "01:00:00"},      {3661, "01:01:01"},        {Day - 1, "23:59:59"},
        {25 * 3600, "25:00:00"}, {100 * 3600, "100:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrDuration(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

// Times are compared as plain times of day, with no wrap across midnight. 23:55 is later than
// 00:05, equal times are not later, and 10:00:00 beats 09:59:59 across the hour.
TEST(TimeTexts, LaterComparesTheTimeOfDay) {
    const struct {
        const char* later;
        const char* earlier;
        bool result;
    } cases[] = {
        {"09:00:01", "09:00:00", true},  {"09:00:00", "09:00:00", false},
        {"08:59:59", "09:00:00", false}, {"23:55:00", "00:05:00", true},
        {"00:05:00", "23:55:00", false}, {"10:00:00", "09:59:59", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClockTextLater(QString::fromLatin1(c.later), QString::fromLatin1(c.earlier)),
                  c.result)
            << c.later << " after " << c.earlier;
    }
    // An empty text or an hour of 25 is not a valid time of day, and the comparison throws
    // HandlerFault instead of returning.
    EXPECT_THROW(ClockTextLater(QString(), QStringLiteral("09:00:00")), HandlerFault);
    EXPECT_THROW(ClockTextLater(QStringLiteral("09:00:00"), QStringLiteral("25:00:00")),
                 HandlerFault);
}

} // namespace
} // namespace corvana

/*
 * Turns second counts and clock texts into the texts the tournament shows. TimeNumToStr picks
 * between a time of day and a duration in days, hours, minutes and seconds. StrDuration gives an
 * uncapped "hh:mm:ss" countdown. The clock-text comparisons read each text as a second of one day
 * and subtract, throwing HandlerFault on a malformed text.
 */
#include "tournament/time_texts.h"

#include "platform/handler_fault.h"

#include <QTime>

namespace corvana {

namespace {

constexpr qint32 SecondsPerDay = 86400;

QString TwoDigits(qint64 n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString HoursMinutesSeconds(qint64 hours, qint64 secondsInHour) {
    return TwoDigits(hours) + u':' + TwoDigits(secondsInHour / 60) + u':' +
           TwoDigits(secondsInHour % 60);
}

QString ClockText(qint32 timeNum) {
    // Moments before 1970 still fall on a time of day.
    const qint64 ofDay = ((qint64{timeNum} % SecondsPerDay) + SecondsPerDay) % SecondsPerDay;
    return HoursMinutesSeconds(ofDay / 3600, ofDay % 3600);
}

QString DurationText(qint32 timeNum) {
    const qint32 days = timeNum / SecondsPerDay;
    const qint32 rest = timeNum - days * SecondsPerDay;
    // For example, 86400 gives "1天0秒". A negative count gives days 0 and a negative rest, which
    // yields "0秒".
    if (rest <= 0)
        return days > 0 ? QString::number(days) + QStringLiteral(u"天0秒") : QStringLiteral(u"0秒");
    QString text;
    if (days > 0)
        text += QString::number(days) + u'天';
    if (const qint32 hours = rest / 3600; hours != 0)
        text += QString::number(hours) + QStringLiteral(u"小时");
    // For example, 3661 gives 1 hour, 1 minute and 1 second, "1小时1分1秒". A part of zero is left
    // out.
    if (const qint32 minutes = rest % 3600 / 60; minutes != 0)
        text += QString::number(minutes) + u'分';
    if (const qint32 seconds = rest % 60; seconds != 0)
        text += QString::number(seconds) + u'秒';
    return text;
}

int SecondOfDay(const QString& clockText) {
    const QTime time = QTime::fromString(clockText, QStringLiteral("hh:mm:ss"));
    if (!time.isValid())
        throw HandlerFault("not a clock text");
    // Whole seconds since midnight, from 0 to 86399.
    return time.msecsSinceStartOfDay() / 1000;
}

} // namespace

QString TimeNumToStr(qint32 timeNum, bool Flg) {
    return Flg ? ClockText(timeNum) : DurationText(timeNum);
}

QString StrDuration(qint32 seconds) {
    if (seconds <= 0)
        return QStringLiteral("00:00:00");
    // Hours are not wrapped at a day, so 90000 gives "25:00:00".
    return HoursMinutesSeconds(seconds / 3600, seconds % 3600);
}

bool ClockTextLater(const QString& later, const QString& earlier) {
    return ClockTextSeconds(later, earlier) > 0;
}

qint32 ClockTextSeconds(const QString& later, const QString& earlier) {
    // For example, later "00:05:00" and earlier "23:55:00" give 300 - 86100 = -85800.
    return SecondOfDay(later) - SecondOfDay(earlier);
}

} // namespace corvana

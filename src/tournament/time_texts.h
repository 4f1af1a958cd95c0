#pragma once

#include <QString>
#include <QtGlobal>

namespace corvana {

// Flg true: the clock text "hh:mm:ss" of timeNum seconds after 1970-01-01 00:00:00, without
// any time zone and without the date. Flg false: the duration text in days, hours, minutes and
// seconds ("1天1小时1分1秒"), parts that are zero left out, "0秒" for nothing left.
QString TimeNumToStr(qint32 timeNum, bool Flg);

// The countdown "hh:mm:ss", hours not capped at a day; "00:00:00" for 0 or less.
QString StrDuration(qint32 seconds);

// Whether the clock text later falls after the clock text earlier within one day: 00:05:00 is
// not later than 23:55:00. A text that is not "hh:mm:ss" throws HandlerFault.
bool ClockTextLater(const QString& later, const QString& earlier);

// Seconds from the clock text earlier to the clock text later, both read as times of one day:
// negative when later lies earlier in the day. A text that is not "hh:mm:ss" throws HandlerFault.
qint32 ClockTextSeconds(const QString& later, const QString& earlier);

} // namespace corvana

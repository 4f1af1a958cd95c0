/*
 * Finds the prize of the first table entry whose rank label covers a place. It drops the label's
 * first and last characters and reads what is left as one number or as a range of two numbers
 * joined by a dash.
 */
#include "tournament/place_prize.h"

#include "platform/leading_number.h"

#include <QStringList>

namespace corvana {
namespace {

bool Covers(const QString& label, qint16 place) {
    if (label.size() < 3)
        return false;
    // For example, "第4-10名" becomes "4-10", which splits into "4" and "10" and so covers places 4
    // to 10.
    const QStringList parts = label.mid(1, label.size() - 2).split(u'-');
    if (parts.size() == 1)
        return LeadingNumber(parts[0]) == place;
    if (parts.size() == 2)
        return LeadingNumber(parts[0]) <= place && LeadingNumber(parts[1]) >= place;
    return false;
}

} // namespace

QString PlacePrize(const PrizeTable& prizes, qint16 place) {
    for (const PrizeColumn& column : prizes) {
        if (Covers(column.Rank, place))
            return column.Prize;
    }
    return {};
}

} // namespace corvana

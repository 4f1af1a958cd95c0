/*
 * Builds a prize table from prize text. Each "|" group becomes one column, holding the group's
 * rank label and the "+"-joined texts of its items. Each "type:amount" item is turned into coins,
 * a jade share or a catalogue good. Items whose type matches none of these add nothing.
 */
#include "tournament/prize_table_text.h"

#include "platform/leading_number.h"
#include "state/goods_lookup.h"

namespace corvana {

namespace {

void Append(QString& prize, const QString& item) {
    if (!prize.isEmpty())
        prize += u'+';
    prize += item;
}

// One "type:amount" item added to the entry; false when the item is not a pair, which ends the
// entry's items.
bool AddItem(PrizeColumn& column, const QString& item, const GoodsState& goods) {
    const QStringList pair = item.split(u':');
    if (pair.size() != 2)
        return false;
    const QString& type = pair[0];
    const QString& amount = pair[1];
    // An item whose amount is not positive adds nothing, but returning true lets the later items
    // of the group still be read.
    if (!(LeadingNumber(amount) > 0))
        return true;
    if (type == QStringLiteral(u"g")) {
        Append(column.Prize, amount + QStringLiteral(u"金币"));
    } else if (LeadingNumber(type) == 1) {
        Append(column.Prize, QStringLiteral(u"翡翠奖励×") + amount);
        // Each jade item overwrites Share, so only the last one is kept.
        column.Share = amount;
    } else if (const GoodsEntry* entry = GoodsOfType(goods, type)) {
        // An unknown goods type is skipped without text. For example, "5:2" with goods 5 known
        // adds "2" plus its unit and name.
        Append(column.Prize, amount + entry->un + entry->na);
    }
    return true;
}

} // namespace

PrizeTable PrizeTableFromPz(const QString& pz, const GoodsState& goods) {
    const QStringList groups = pz.split(u'|');
    // The table is sized by the group count first, so a break below leaves that group and all
    // later ones as default columns.
    PrizeTable table(static_cast<std::size_t>(groups.size()));
    for (qsizetype j = 0; j < groups.size(); ++j) {
        const QString group = groups[j].trimmed();
        if (group.isEmpty())
            break;
        const QStringList parts = group.split(u';');
        if (parts.size() < 2 || parts[0].isEmpty())
            break;
        PrizeColumn& column = table[static_cast<std::size_t>(j)];
        column.Rank = QStringLiteral(u"第") + parts[0] + QStringLiteral(u"名");
        // The rank label is already set here, so a group like "3;" keeps its label but gets no
        // prize text. Reading then stops at that group.
        if (parts[1].isEmpty())
            break;
        for (qsizetype k = 1; k < parts.size(); ++k) {
            // The first item that is not a "type:amount" pair ends this group only; the outer loop
            // goes on to the next group.
            if (!AddItem(column, parts[k], goods))
                break;
        }
    }
    return table;
}

} // namespace corvana

/*
 * Turns a definition's fee and prize strings into display texts, looking goods up in the catalogue
 * by numeric id. Both builders split items at ":" and join the texts with Append, which puts "+"
 * only between items.
 */
#include "tournament/match_def_texts.h"

#include "tournament/match_config.h"

namespace corvana {
namespace {

const QString kCoins = QStringLiteral("g");
constexpr double kJadeType = 1;

// The first catalogue entry whose id is the numeric value of type.
const GoodsEntry* GoodsOfType(const GoodsState& goods, const QString& type) {
    // The scan starts at 1, so entry 0 is left out, and when ids repeat the first match wins.
    const double id = LeadingNumber(type);
    for (size_t e = 1; e < goods.GoodsInfo.size(); ++e)
        if (goods.GoodsInfo[e].PId == id)
            return &goods.GoodsInfo[e];
    return nullptr;
}

void Append(QString& text, const QString& item) {
    if (!text.isEmpty())
        text += u'+';
    text += item;
}

} // namespace

QString BuildFeeText(const QString& ex, const GoodsState& goods) {
    QString fee;
    for (const QString& item : ex.split(u';')) {
        const QStringList typeAndAmount = item.trimmed().split(u':');
        // The test uses the trimmed item, so a trailing ";" ends the loop quietly. "g:500;7:2"
        // gives "500金币+2" followed by the name of goods 7.
        if (item.trimmed().isEmpty() || typeAndAmount.size() != 2)
            break;
        const QString& type = typeAndAmount[0];
        const QString& amount = typeAndAmount[1];
        if (type == kCoins) {
            Append(fee, amount + QStringLiteral("金币"));
        } else if (const GoodsEntry* entry = GoodsOfType(goods, type)) {
            Append(fee, amount + entry->na);
        }
    }
    return fee;
}

std::vector<PrizeColumn> BuildPrizeTab(const QString& pz, const GoodsState& goods) {
    const QStringList groups = pz.split(u'|');
    // A column is allocated for every group up front, so a break leaves the remaining columns
    // empty but still counted.
    std::vector<PrizeColumn> table(static_cast<size_t>(groups.size()));
    for (qsizetype j = 0; j < groups.size(); ++j) {
        const QString group = groups[j].trimmed();
        const QStringList parts = group.split(u';');
        if (group.isEmpty() || parts.size() < 2 || parts[0].isEmpty())
            break;
        PrizeColumn& column = table[static_cast<size_t>(j)];
        column.Rank = QStringLiteral("第") + parts[0] + QStringLiteral("名");
        // An empty first item ends the whole table, not just this group, and the column keeps the
        // rank already set.
        if (parts[1].isEmpty())
            break;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QStringList typeAndAmount = parts[i].split(u':');
            if (typeAndAmount.size() != 2)
                break;
            const QString& type = typeAndAmount[0];
            const QString& amount = typeAndAmount[1];
            // The amount's leading number decides: "0" or "-5" skips the item, but reading goes on
            // in the group.
            if (LeadingNumber(amount) <= 0)
                continue;
            if (type == kCoins) {
                Append(column.Prize, amount + QStringLiteral("金币"));
            } else if (LeadingNumber(type) == kJadeType) {
                Append(column.Prize, QStringLiteral("翡翠奖励×") + amount);
                // "1;g:1000;1:0.5" gives Rank 第1名, Prize "1000金币+翡翠奖励×0.5" and Jade "0.5". A later
                // jade item in the same group overwrites Jade.
                column.Jade = amount;
            } else if (const GoodsEntry* entry = GoodsOfType(goods, type)) {
                Append(column.Prize, amount + entry->un + entry->na);
            }
        }
    }
    return table;
}

} // namespace corvana

/*
 * Turns a fee string into display text: it splits on ';', then each item on ':', and joins the
 * texts of the items it recognises with '+'.
 */
#include "tournament/fee_text.h"

#include "state/goods_lookup.h"

#include <QStringList>

namespace corvana {

QString BuildFeeText(const QString& ex, const GoodsState& goods) {
    QString fee;
    for (const QString& item : ex.split(u';')) {
        const QStringList typeAndAmount = item.trimmed().split(u':');
        // A blank or malformed item ends the whole scan, so "g:500;;7:2" keeps only the gold part.
        if (item.trimmed().isEmpty() || typeAndAmount.size() != 2)
            break;
        const QString& type = typeAndAmount[0];
        const QString& amount = typeAndAmount[1];
        QString text;
        if (type == QStringLiteral(u"g"))
            text = amount + QStringLiteral(u"金币");
        else if (const GoodsEntry* entry = GoodsOfType(goods, type))
            text = amount + entry->na;
        // An item with an unknown goods type leaves text empty, so it adds no '+' of its own.
        if (!text.isEmpty())
            fee += (fee.isEmpty() ? QString() : QStringLiteral(u"+")) + text;
    }
    return fee;
}

} // namespace corvana

#pragma once

#include "support/table_fixture.h"

#include <QStringList>

namespace corvana::test {

// Every entry of the chat history, in order.
inline QStringList HistoryLines(const TableFixture& table) {
    QStringList lines;
    for (int i = 0; i < table.app.talk.Text1.count(); ++i)
        lines.append(table.app.talk.Text1.item(i)->text());
    return lines;
}

// The ticker's newest line: the lower one once both are in use.
inline QString NewestTickerLine(const TableFixture& table) {
    for (int line : {1, 0})
        if (table.form.Sysmsg[line].count() > 0)
            return table.form.Sysmsg[line].item(0)->text();
    return {};
}

} // namespace corvana::test

#pragma once

#include "app/client_assembly.h"
#include "chat/forms/huifu.h"
#include "platform/text_codec.h"
#include "support/table_fixture.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace corvana::test {

// A phrase file as the program reads it: GBK text, CRLF line ends.
inline void WritePhraseFile(const QString& path, const QStringList& lines) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString& line : lines)
        file.write(ToGbk(line) + "\r\n");
}

// The table window as the program assembles it, with a phrase file of the test's own beside
// the program, and the steps a player takes on the stock-phrase window.
struct PhraseTable {
    explicit PhraseTable(QSize screen = kLargeTableScreen) : table(screen) {}

    // The phrase file beside the program.
    void WritePhraseFile(const QStringList& lines) {
        test::WritePhraseFile(table.dataDir.filePath(QStringLiteral("chat.ini")), lines);
    }

    void ClickSpeechButton() { QTest::mouseClick(&table.form.imgword2, Qt::LeftButton); }

    huifu* Window() const { return table.app.phraseWindow.WindowIfCreated(); }

    KitListBox& List(int list) const { return list == 1 ? Window()->List1 : Window()->List2; }

    void DoubleClickLine(int list, int row) {
        KitListBox& box = List(list);
        const QRect rect = box.visualItemRect(box.item(row));
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, rect.center());
    }

    TableFixture table;
};

} // namespace corvana::test

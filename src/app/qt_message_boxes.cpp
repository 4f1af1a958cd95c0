#include "qt_message_boxes.h"

#include "controls/windows/in_front.h"

#include <QMessageBox>

namespace corvana {

void QtMessageBoxes::Show(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // The box holds up the whole program until it is closed: under a window kept above the
    // table, the goods for one, nothing could be done and the box not be seen.
    box.setWindowFlags(box.windowFlags() | kInFrontFlags);
    box.exec();
}

} // namespace corvana

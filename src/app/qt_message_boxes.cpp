#include "qt_message_boxes.h"

#include <QMessageBox>

namespace corvana {

void QtMessageBoxes::Show(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace corvana

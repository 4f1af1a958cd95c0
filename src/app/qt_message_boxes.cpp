#include "qt_message_boxes.h"

#include "controls/windows/in_front.h"

namespace corvana {
namespace {

// The box holds the player up until it is closed: under a window kept above the table, the goods
// for one, nothing could be done and the box not be seen.
void MakeOkBox(QMessageBox& box, const QString& text, const QString& title) {
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowFlags(box.windowFlags() | kInFrontFlags);
}

} // namespace

QtMessageBoxes::~QtMessageBoxes() {
    for (const QPointer<QMessageBox>& box : up_) {
        if (!box)
            continue;
        box->disconnect();
        delete box.data();
    }
}

void QtMessageBoxes::Show(const QString& text, const QString& title) {
    QMessageBox box;
    MakeOkBox(box, text, title);
    box.exec();
}

// Modal for the player, not for the program: no event loop of its own runs, so the handler that
// showed it returns at once and the program's timers and sockets go on behind it.
void QtMessageBoxes::ShowWithoutWaiting(const QString& text, const QString& title,
                                        std::function<void()> closed) {
    std::erase_if(up_, [](const QPointer<QMessageBox>& box) { return box.isNull(); });
    auto* box = new QMessageBox;
    // Before the flags: setting the modality takes the window's flags back to its kind's.
    box->setWindowModality(Qt::ApplicationModal);
    MakeOkBox(*box, text, title);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [closed = std::move(closed)] { closed(); });
    up_.emplace_back(box);
    ShowInFront(*box);
}

} // namespace corvana

#pragma once

#include "platform/message_boxes.h"

#include <QMessageBox>
#include <QPointer>
#include <vector>

namespace corvana {

// Real message boxes: modal, with an OK button, in front of every window of the program.
class QtMessageBoxes final : public MessageBoxes {
public:
    QtMessageBoxes() = default;
    QtMessageBoxes(const QtMessageBoxes&) = delete;
    QtMessageBoxes& operator=(const QtMessageBoxes&) = delete;
    // Boxes still up go with the program, telling nobody they closed.
    ~QtMessageBoxes() override;

    void Show(const QString& text, const QString& title) override;
    void ShowWithoutWaiting(const QString& text, const QString& title,
                            std::function<void()> closed) override;

private:
    std::vector<QPointer<QMessageBox>> up_;
};

} // namespace corvana

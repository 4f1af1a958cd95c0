#pragma once

#include "platform/message_boxes.h"

namespace corvana {

// Real message boxes: modal, with an OK button, in front of every window of the program,
// returning once closed.
class QtMessageBoxes final : public MessageBoxes {
public:
    void Show(const QString& text, const QString& title) override;
};

} // namespace corvana

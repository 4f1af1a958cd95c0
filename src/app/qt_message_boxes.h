#pragma once

#include "platform/message_boxes.h"

namespace corvana {

// Real message boxes: modal, with an OK button, returning once closed.
class QtMessageBoxes final : public MessageBoxes {
public:
    void Show(const QString& text, const QString& title) override;
};

} // namespace corvana

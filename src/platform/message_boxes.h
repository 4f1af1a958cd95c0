#pragma once

#include <QString>

namespace corvana {

// The one way the program shows a message box: an OK box that returns once it is closed. The
// program shows real boxes; tests record the texts instead of blocking.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void Show(const QString& text, const QString& title) = 0;
};

// The title of boxes that carry the program's own name.
inline const QString kAppTitle = QStringLiteral("Corvana");

} // namespace corvana

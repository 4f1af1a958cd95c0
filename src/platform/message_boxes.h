#pragma once

#include <QString>
#include <functional>

namespace corvana {

// The one way the program shows a message box. The program shows real boxes; tests record the
// texts instead.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // An OK box that returns once it is closed: what follows it waits for the player.
    virtual void Show(const QString& text, const QString& title) = 0;

    // An OK box that returns at once and stays up while the program goes on: for a box that
    // nothing waits for. closed runs from the event loop once the player has closed it.
    virtual void ShowWithoutWaiting(const QString& text, const QString& title,
                                    std::function<void()> closed) = 0;
};

// The title of boxes that carry the program's own name.
inline const QString kAppTitle = QStringLiteral("Corvana");

} // namespace corvana

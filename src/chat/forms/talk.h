#pragma once

#include "controls/kit/text_controls.h"
#include "controls/windows/side_window.h"

#include <QRgb>

namespace corvana {

class MainForm;

// The chat history "聊天": the list Text1 keeps the chat lines and system messages, one entry a
// display line, whether the window is shown or not; the title strip Label1 closes it. The
// window is created once and only shown and hidden, so the history survives closing it. It
// stays on top of the table and cannot be dragged.
class Talk : public SideWindow {
    Q_OBJECT
public:
    explicit Talk(QWidget* mainWindow);

    static constexpr int kWidth = 317;
    static constexpr int kHeight = 170;
    // The list's designed background and the text colour chosen to read on it.
    static constexpr QRgb kListBack = qRgb(158, 121, 81);
    static constexpr QRgb kListText = qRgb(24, 12, 0);

    KitListBox& Text1;
    KitLabel& Label1;

    // Shows the window with its bottom edge on the room strip's top edge (the prize bar's top on
    // the full table) and its right edge on the strip's left edge, and brings it to the front.
    void ShowAbovePrizeBar(const MainForm& form);
};

} // namespace corvana

#pragma once

#include "controls/kit/image_control.h"
#include "controls/kit/text_controls.h"
#include "controls/windows/side_window.h"

#include <QStringList>

namespace corvana {

// The stock-phrase window: one of the two phrase lists at a time under two tabs (Picture1 for
// list 2, Picture2 for list 1), and Label1, the close mark. It is not dragged. The window only
// shows the lists; a double-click on a line is relayed as LineDoubleClicked, and the tab and
// close clicks by the controls' own click signals, for their handlers to run through the
// fault trap.
class huifu : public SideWindow {
    Q_OBJECT
public:
    explicit huifu(QWidget* mainWindow);

    static constexpr int kWidth = 317;  // 4755 twips
    static constexpr int kHeight = 170; // 2550 twips
    // The lists' background; the text drawn on it reads at 5.3:1.
    static constexpr QRgb kListBackground = qRgb(158, 121, 81);
    static constexpr QRgb kListText = qRgb(0, 0, 0);

    KitListBox& List1;
    KitListBox& List2;
    ImageControl& Picture1;
    ImageControl& Picture2;
    KitLabel& Label1;

    // The lists' lines as loaded (Form_Load), with list 2 on show.
    void Form_Load(const QStringList& phrases1, const QStringList& phrases2);
    // List 2 on show and the tabs to match; the window always opens on it.
    void ShowList2();
    // The tabs: a click on the tab already on show changes nothing.
    void Picture1_Click();
    void Picture2_Click();

signals:
    // list 1 or 2; row is the list's current line, -1 without one.
    void LineDoubleClicked(int list, int row);
};

} // namespace corvana

#pragma once

#include "controls/kit/control_array.h"
#include "controls/kit/image_control.h"
#include "controls/kit/text_controls.h"
#include "controls/windows/side_window.h"

namespace corvana {

// The records table "英雄榜": one row per finished hand, its number in Num and the final amount
// of each display seat in Grade, with the seats' totals in sunScore. The five lists keep one
// selected row; any mouse button drags the window, on its surface, a name or a head.
class HeroForm : public SideWindow {
    Q_OBJECT
public:
    explicit HeroForm(QWidget* mainWindow);

    static constexpr int kWidth = 666;
    static constexpr int kHeight = 482;

    KitListBox& Num;
    ControlArray<KitListBox> Grade;
    ControlArray<KitLabel> sunScore;
    ControlArray<ImageControl> Tou;
    ControlArray<KitLabel> ID;
    ControlArray<ImageControl> Image1;

    // Empties the lists and the totals.
    void Clear();
    // Scrolls each seat list so that its last row is the top visible row.
    void ScrollToLatest();

signals:
    // A row of Num or of a Grade list was double-clicked: hand = row + 1, 0 without a row.
    // Answering it reads the stored hand, so its handler runs through the fault trap.
    void HandRequested(int hand);

private:
    void SelectRow(int row);
};

} // namespace corvana

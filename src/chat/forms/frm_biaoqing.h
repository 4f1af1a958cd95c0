#pragma once

#include "controls/kit/image_control.h"
#include "controls/kit/picture_box.h"
#include "controls/kit/text_controls.h"
#include "controls/kit/timer_driver.h"
#include "controls/uc_ani_gif.h"
#include "controls/windows/side_window.h"

#include <array>

namespace corvana {

// The emoticon picker "使用一次动态表情，扣除50金币": eight animated cells on a drawn panel,
// three pages of emoticons (1 to 8, 9 to 16, then 17 and 18 in the first two cells) and a
// previous and next page button beside the page number. The window only shows; clicks on a cell
// are its owner's to answer, and the page buttons' clicks and hovers are relayed by the owner
// (through the fault trap) to the handlers below.
class frmBiaoqing : public SideWindow {
    Q_OBJECT
public:
    // Without a driver the cells' timers run on Qt's event loop.
    frmBiaoqing(QWidget* mainWindow, TimerDriver* timers = nullptr);

    static constexpr int kWidth = 349;
    static constexpr int kHeight = 215;
    static constexpr int kCells = 8;
    static constexpr int kPages = 3;

    PictureBox& Pic_dynamicBQ;
    KitLabel& Label_tishi;
    std::array<ucAniGIF*, kCells> ucAni_DBQ;
    KitLabel& Lbl_Dcp;
    ImageControl& Cmd_Dpp;
    ImageControl& Cmd_Dnp;
    ImageControl& Img_dd;

    // The page shown, 1 to 3.
    int EmoticonPage() const { return EmoticonPage_; }
    // The emoticon number cell index stands for on the page shown; outside 1 to 18 for an
    // empty cell of the last page.
    int EmoticonNumberAt(int index) const;

    // Every opening: page 1 with its animations running without end and the page buttons as
    // page 1 has them.
    void Open();
    // Stops and blanks the eight cells.
    void EmptyCells();
    void Cmd_Dnp_Click();
    void Cmd_Dpp_Click();
    void Cmd_Dpp_MouseMove();
    void Cmd_Dnp_MouseMove();
    void Pic_dynamicBQ_MouseMove();

signals:
    // Cell index (0 to 7) was clicked.
    void EmoticonClicked(int index);

private:
    void LoadPage(int page);
    void ShowPage(int page);
    void SetPageButtons(bool previousEnabled, bool nextEnabled);

    int EmoticonPage_ = 1;
};

} // namespace corvana

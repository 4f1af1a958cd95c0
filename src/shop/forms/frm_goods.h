#pragma once

#include "controls/kit/control_array.h"
#include "controls/kit/image_control.h"
#include "controls/kit/mouse_events.h"
#include "controls/kit/text_controls.h"
#include "controls/kit/vb_timer.h"
#include "controls/windows/side_window.h"

#include <QRgb>
#include <QTextEdit>

namespace corvana {

class TimerDriver;

// The goods window "我的道具": eight cells a page (iPic1 1 to 8 with their counts LblNum 1 to 8;
// 9 to 12 exist but are never used), beside them the selected goods' picture iPic1(0), name
// LblNum(0) and description RTBGoodsDes with the exchange button, the page buttons with the
// page label, and the close button. It stays above other windows and is dragged by any point.
// The form only shows; what a click does belongs to its owner.
//
// Tags: the image buttons keep "0" normal, "1" under the pointer; the window's tag the page
// shown last; a cell's tag and the name label's tag a catalogue index ("" for none).
class FrmGoods : public SideWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 435;
    static constexpr int kHeight = 310;
    static constexpr int kCells = 12;
    static constexpr int kCellsPerPage = 8;
    static constexpr int kCellSide = 48;
    static constexpr int kFrameMargin = 5; // the selection frame's reach around a cell
    static constexpr int kPrevious = 0;
    static constexpr int kNext = 1;
    // The counts' and the name's colour: the classic colour of an inactive window's border.
    static constexpr QRgb kInactiveBorder = qRgb(212, 208, 200);

    // Timer1 ticks on timers (Qt's event loop when null).
    FrmGoods(QWidget* mainWindow, TimerDriver* timers);

    ControlArray<ImageControl> iPic1;
    ControlArray<KitLabel> LblNum;
    QTextEdit& RTBGoodsDes;
    ImageControl& ImageExchange;
    ImageControl& ImgSelected;
    ImageControl& ImgClose;
    ControlArray<ImageControl> ImgPage;
    KitLabel& LblshowPage;
    VbTimer Timer1; // the picture pump's step

    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // The bare window surface.
    MouseEvents& Mouse() { return mouse_; }

    // The description in its selection colours, as plain text: it comes from the catalogue.
    void ShowDescription(const QString& text);

    // The pointer over an image button, and over the bare surface.
    void ImgClose_MouseMove();
    void ImgPage_MouseMove(int index);
    void ImageExchange_MouseMove();
    void Form_MouseMove();
    void ShowCloseNormal();

private:
    void ShowPageButton(int index, bool hover);

    QString tag_;
    MouseEvents mouse_{*this};
};

} // namespace corvana

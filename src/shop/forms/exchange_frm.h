#pragma once

#include "controls/kit/control_array.h"
#include "controls/kit/image_control.h"
#include "controls/kit/mouse_events.h"
#include "controls/kit/text_controls.h"
#include "controls/windows/side_window.h"

namespace corvana {

// The prize-exchange window: eight prize slots a page (frame imglist, picture exchangelist,
// name title1 and price title2, elements 1 to 8 made from the templates 0), and a bottom row
// with the member button, the page strip scroll with its page text and the invisible zones
// pageDown (previous) and pageUp (next) over its ends, and the exchange button; the close
// button and the close zone. It stays above other windows, is dragged by any point of its bare
// surface and has one size at every table scale. The form only shows; its owner fills it.
//
// Tags: the buttons and scroll keep "0" normal, "1" under the pointer.
class ExchangeFrm : public SideWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 520;
    static constexpr int kHeight = 484;
    static constexpr int kSlots = 8;

    explicit ExchangeFrm(QWidget* mainWindow);

    ControlArray<ImageControl> imglist;
    ControlArray<ImageControl> exchangelist;
    ControlArray<KitLabel> title1;
    ControlArray<KitLabel> title2;
    ImageControl& img_buyvip;
    ImageControl& scroll;
    KitLabel& page;
    ImageControl& pageDown;
    ImageControl& pageUp;
    ImageControl& exchange;
    ImageControl& Image_close;
    KitLabel& Label_close;

    // The bare window surface.
    MouseEvents& Mouse() { return mouse_; }

    // Hover pictures: the buttons, the strip's ends, the strip itself, the bare surface.
    void exchange_MouseMove();
    void exchange_MouseUp();
    void img_buyvip_MouseMove();
    void img_buyvip_MouseUp();
    void Image_close_MouseMove();
    void pageDown_MouseMove();
    void pageUp_MouseMove();
    void scroll_MouseMove();
    void Form_MouseMove();
    // Hidden, its close button normal again.
    void Image_close_Click();
    // Narrows the letters of slot s's name and price where they would run into the next
    // column's or past the window's edge; the others keep the templates' letters.
    void FitSlotTexts(int s);

private:
    void InitExchangeForm();
    void PlaceBottomRow();

    MouseEvents mouse_{*this};
};

} // namespace corvana

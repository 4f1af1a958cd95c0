#pragma once

#include "controls/apng.h"
#include "controls/kit/control_array.h"
#include "controls/kit/image_control.h"
#include "controls/kit/mouse_events.h"
#include "controls/kit/picture_box.h"
#include "controls/kit/text_controls.h"
#include "controls/kit/timer_driver.h"
#include "controls/kit/vb_timer.h"
#include "controls/kit/web_browser_box.h"
#include "controls/uc_ani_gif.h"

#include <QPixmap>
#include <QWidget>
#include <array>

namespace corvana {

// The table window: a borderless top-level window owning every table control under its
// designed name, in its designed state. The layout functions place the controls; handlers of
// other layers give them behaviour. Elements beyond the designed ones are created by the layout.
class MainForm : public QWidget {
    Q_OBJECT
public:
    // Without a driver the timers run on Qt's event loop.
    explicit MainForm(TimerDriver* timers = nullptr);

    // What the window has painted on its own surface (the frame); kept until painted over.
    QPixmap& Surface() { return surface_; }
    MouseEvents& Mouse() { return mouse_; }

    // Frame and title strip, on the window itself, under the table surface.
    ImageControl& Skin;
    ImageControl& ImgIcon;
    KitLabel& lcaption;
    KitLabel& LbMove;
    ControlArray<ImageControl> ImgClose;
    ControlArray<ImageControl> ImgMin;

    // The table surface and the hidden holders of the background pictures.
    PictureBox& Pic1;
    PictureBox& Pic2;
    PictureBox& pic3;
    PictureBox& pic4;

    // Bars and the bottom strip (created first, so they lie under everything else).
    ImageControl& imgDinglan;
    ImageControl& imgDilan;
    ImageControl& imgLocation;
    KitLabel& Location;
    ImageControl& imgword1;
    ImageControl& imgword2;

    // Seats.
    ControlArray<ImageControl> Tou;
    ControlArray<ImageControl> img_vip;
    ControlArray<KitLabel> Nid;
    ControlArray<KitLabel> Cash;
    ControlArray<KitLabel> Level;
    ControlArray<KitLabel> lbl_score;
    ControlArray<KitLabel> lbl_sort;
    ControlArray<ImageControl> OK;
    ControlArray<ImageControl> first;
    ControlArray<ImageControl> Speak;
    // Emoticon players, one per seat (windowed).
    std::array<ucAniGIF*, 4> ucAni_BBQS;

    // Cards.
    ControlArray<ImageControl> shanImage;
    ControlArray<ImageControl> cardImage0;
    ControlArray<ImageControl> cardImage1;
    ControlArray<ImageControl> cardImage2;
    ControlArray<ImageControl> cardImage3;
    ImageControl& ImgFaPai;
    ImageControl& imgCardMove;
    ImageControl& imgMyPaiBei;
    ControlArray<ImageControl> imgDravik;
    ControlArray<ImageControl> img_dizhu;
    ImageControl& jiaopai_pic;
    ImageControl& jiaopai_info;

    // Clock, multiplier and score labels.
    ImageControl& Time_Img;
    KitLabel& Number;
    ImageControl& imgBeishu;
    KitLabel& lblBeishu;
    KitLabel& lblDifen;
    KitLabel& ImgDefen0;
    KitLabel& ImgDefen1;
    KitLabel& ImgDefen2;
    KitLabel& ImgDefen3;
    KitLabel& LblDefen0;
    KitLabel& LblDefen1;
    KitLabel& LblDefen2;
    KitLabel& LblDefen3;
    KitLabel& Lab_benlun;
    KitLabel& lab_fenshu;

    // Buttons.
    ControlArray<ImageControl> Operation;
    ControlArray<ImageControl> Img_3;
    ControlArray<ImageControl> AnNiu;
    ImageControl& Bank;
    ImageControl& ImgJadeExch;
    ImageControl& ImgJadeTask;

    // Membership panel.
    ImageControl& img_vipshow;
    ImageControl& img_buyvip;
    ImageControl& img_vipclose;

    // Start countdown and seat shuffle display.
    ControlArray<ImageControl> Picture_ani;
    ImageControl& ImgShuffle;
    KitLabel& LblShuffle;

    // Corner picture.
    ImageControl& Bird;

    // Jade award over the middle of the table: the animated picture, its frame and the digit
    // cells inside the frame (as many as the count has characters).
    APNG& APNG_Jadefinish;
    APNG& APNG_JadeKuang;
    ControlArray<APNG> APNG_JadeNum;

    // Tournament bar.
    PictureBox& pic_matchinfo;
    ControlArray<KitLabel> lbl_matchinfo;
    KitLabel& lbl_matchtime;

    // Windowed controls: the system-message ticker, the chat box and the two advert panes.
    ControlArray<KitListBox> Sysmsg;
    KitLabel& Lbchat;
    KitTextBox& Chat;
    WebBrowserBox& WebBrowser1;
    WebBrowserBox& WebBrowser2;

    // Timers.
    VbTimer& TimerBong;
    VbTimer& TimerKeepAlive;
    VbTimer& trmMovePai;
    VbTimer& Timerformer;
    VbTimer& TimerShuffle;
    VbTimer& Timer_ani;

    // Prize bar: the twelve jackpot digits (label 11 the units), the stake box and its button,
    // the cigarette mark; the panels its buttons open; the ranking button; the own-prize banner
    // and its eleven digit cells (element 0 designed, the others created by the prize layout).
    PictureBox& Pic_prize;
    ControlArray<KitLabel> Lb_prize;
    KitTextBox& Txt_chip;
    ImageControl& Img_chip_bt;
    ImageControl& Img_yan;
    PictureBox& Pic_buy;
    PictureBox& Pic_chipinfo;
    PictureBox& Pic_prizesort;
    ImageControl& bt_prizesort;
    APNG& APNG_prize;
    ControlArray<APNG> APNG_prizenum;
    // The purchase panel's two recharge buttons, elements 1 and 2 (element 0 is the design's).
    ControlArray<ImageControl> img_chzhi;
    // The stake's plus and minus buttons and the owned count of the stake goods beside the stake
    // item; over the jackpot the hover area that shows the stake information and the wider one
    // around it that hides it; that panel's close button.
    ImageControl& Img_add_bt;
    ImageControl& Img_reduce_bt;
    KitLabel& Lb_mysmoke;
    KitLabel& jc_numbj;
    KitLabel& jc_num;
    ImageControl& close_chipinfo;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap surface_;
    MouseEvents mouse_{*this};
};

} // namespace corvana

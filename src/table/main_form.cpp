/*
 * Builds the table window's controls in their designed state. Every control is allocated in the
 * initializer list and parented to the window, to the table surface Pic1 or to a panel on it; the
 * constructor body then places, fonts, colours and hides each one through small local helpers.
 * Members are initialised in their declaration order in the class, and Qt stacks later-created
 * siblings above earlier ones, so the header's order is the stacking order on each parent. The
 * prize bar is designed last, by DesignPrizeBar. paintEvent only copies the pixmap that other code
 * has put in Surface().
 */
#include "table/main_form.h"

#include "controls/kit/vb_units.h"
#include "controls/pictures/picture_resources.h"
#include "table/design_font.h"
#include "table/frame_art.h"
#include "table/prize_bar_design.h"
#include "table/table_art.h"
#include "table/table_pictures.h"

#include <QPainter>

namespace corvana {

namespace {

// The control is allocated here and handed back as a reference. The Qt parent deletes it with
// itself, so the reference members stay valid for as long as the parent lives.
template <class Control> Control& New(QWidget* parent) {
    return *new Control(parent);
}

// Sprite players start hidden; the jade award lays its players out and loads their sheets.
void DesignSprite(APNG& sprite, const DesignRect& rect) {
    // Place puts the player at its designed rect first, so it can later be shown without being
    // moved.
    sprite.Place(rect);
    sprite.hide();
}

constexpr QColor kNameColour{255, 255, 255};
constexpr QColor kMoneyColour{255, 222, 96};
constexpr QColor kLevelColour{196, 228, 255};
constexpr QColor kCaptionColour{240, 240, 220};
constexpr QColor kTickerColour{255, 255, 200};
constexpr QColor kChatText{128, 255, 255};
constexpr double kChatPoints = 15.75;
constexpr int kChatMaxChars = 100;
constexpr quint32 kTableBackColour = VbRgb(12, 64, 34);
constexpr quint32 kBarBackColour = VbRgb(58, 34, 18);

// An empty picture leaves whatever picture the control already holds, and visible defaults to
// shown. A caller that wants the control hidden passes the default picture and false.
void DesignImage(ImageControl& image, const DesignRect& rect, bool stretch,
                 const QPixmap& picture = {}, bool visible = true) {
    image.setStretch(stretch);
    image.Place(rect);
    if (!picture.isNull())
        image.setPicture(picture);
    image.setVisible(visible);
}

// The caption always overwrites the current text, so a label designed without one ends up empty.
void DesignLabel(KitLabel& label, const DesignRect& rect, const QFont& font, const QColor& colour,
                 const QString& caption = {}, bool visible = true) {
    label.Place(rect);
    label.setFont(font);
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, colour);
    label.setPalette(colours);
    label.setCaption(caption);
    label.setVisible(visible);
}

// Timers leave design disabled, with the interval already set, so enabling one later starts it at
// the designed period without any further setup.
void DesignTimer(VbTimer& timer, int intervalMs) {
    timer.setInterval(intervalMs);
    timer.setEnabled(false);
}

// Designed arrays hold further elements besides element 0 from the start.
template <class Control> void LoadDesignedElements(ControlArray<Control>& array, int upper) {
    // Element 0 is already there, so upper 3 loads elements 1, 2 and 3, for four elements in all.
    for (int i = 1; i <= upper; ++i)
        array.Load(i);
}

void DesignTitleButton(ControlArray<ImageControl>& button, TitleButtonKind kind,
                       const QString& tooltip) {
    // Elements 1 to 3 are hidden and only hold the normal, hover and pressed pictures: i = 1 takes
    // looks[0], Normal, up to i = 3, Pressed. Element 0 is the visible face and starts out with
    // element 1's picture.
    LoadDesignedElements(button, 3);
    const TitleButtonLook looks[] = {TitleButtonLook::Normal, TitleButtonLook::Hover,
                                     TitleButtonLook::Pressed};
    for (int i = 1; i <= 3; ++i)
        DesignImage(button[i], {}, true, TitleButtonArt(kind, looks[i - 1]), false);
    ImageControl& face = button[0];
    DesignImage(face, {0, 0, TwipsToPixels(240), TwipsToPixels(240)}, true, button[1].Picture());
    face.setToolTip(tooltip);
    face.setCursor(Qt::PointingHandCursor);
    // Qt delivers mouse moves without a pressed button only when tracking is on, and the face
    // needs them to switch to its hover picture.
    face.setMouseTracking(true);
}

// A typed line takes at most 100 characters, light cyan on black in the table's face; the
// whisper's prefix the program puts before them does not count.
void DesignChatBox(KitTextBox& box) {
    // The chat box is sized in table grid units and sits on the bottom bar, right after the ticker
    // lines and the chat caption.
    box.Place({312, 732, 250, 33});
    box.setFont(DesignFont(kChatPoints));
    box.setTypingLimit(kChatMaxChars);
    QPalette colours = box.palette();
    colours.setColor(QPalette::Text, kChatText);
    // Black base under cyan text. The box does not take its colours from the bar behind it.
    colours.setColor(QPalette::Base, Qt::black);
    box.setPalette(colours);
}

void DesignListLine(KitListBox& line, const DesignRect& rect) {
    line.Place(rect);
    line.setFont(DesignFont(9));
    line.setFrameShape(QFrame::NoFrame);
    // Scroll bars and the frame are off, so each 13-unit-high list line shows just the line it
    // holds.
    line.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    line.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Click focus only, so tabbing does not land on the ticker, while a click still can.
    line.setFocusPolicy(Qt::ClickFocus);
    QPalette colours = line.palette();
    colours.setColor(QPalette::Base, FromVbColor(kBarBackColour));
    colours.setColor(QPalette::Text, kTickerColour);
    line.setPalette(colours);
}

} // namespace

// Timers and sprite players get the driver. When it is null they run on Qt's event loop, as the
// header states. Pic2, pic3 and pic4 come right after Pic1 as its siblings, so they stack above it
// while hidden.
MainForm::MainForm(TimerDriver* timers)
    : QWidget(nullptr, Qt::FramelessWindowHint), Skin(New<ImageControl>(this)),
      ImgIcon(New<ImageControl>(this)), lcaption(New<KitLabel>(this)), LbMove(New<KitLabel>(this)),
      ImgClose(New<ImageControl>(this)), ImgMin(New<ImageControl>(this)),
      Pic1(New<PictureBox>(this)), Pic2(New<PictureBox>(this)), pic3(New<PictureBox>(this)),
      pic4(New<PictureBox>(this)), imgDinglan(New<ImageControl>(&Pic1)),
      imgDilan(New<ImageControl>(&Pic1)), imgLocation(New<ImageControl>(&Pic1)),
      Location(New<KitLabel>(&Pic1)), imgword1(New<ImageControl>(&Pic1)),
      imgword2(New<ImageControl>(&Pic1)), Tou(New<ImageControl>(&Pic1)),
      img_vip(New<ImageControl>(&Pic1)), Nid(New<KitLabel>(&Pic1)), Cash(New<KitLabel>(&Pic1)),
      Level(New<KitLabel>(&Pic1)), lbl_score(New<KitLabel>(&Pic1)), lbl_sort(New<KitLabel>(&Pic1)),
      OK(New<ImageControl>(&Pic1)), first(New<ImageControl>(&Pic1)),
      Speak(New<ImageControl>(&Pic1)), shanImage(New<ImageControl>(&Pic1)),
      cardImage0(New<ImageControl>(&Pic1)), cardImage1(New<ImageControl>(&Pic1)),
      cardImage2(New<ImageControl>(&Pic1)), cardImage3(New<ImageControl>(&Pic1)),
      ImgFaPai(New<ImageControl>(&Pic1)), imgCardMove(New<ImageControl>(&Pic1)),
      imgMyPaiBei(New<ImageControl>(&Pic1)), imgDravik(New<ImageControl>(&Pic1)),
      img_dizhu(New<ImageControl>(&Pic1)), jiaopai_pic(New<ImageControl>(&Pic1)),
      jiaopai_info(New<ImageControl>(&Pic1)), Time_Img(New<ImageControl>(&Pic1)),
      Number(New<KitLabel>(&Pic1)), imgBeishu(New<ImageControl>(&Pic1)),
      lblBeishu(New<KitLabel>(&Pic1)), lblDifen(New<KitLabel>(&Pic1)),
      ImgDefen0(New<KitLabel>(&Pic1)), ImgDefen1(New<KitLabel>(&Pic1)),
      ImgDefen2(New<KitLabel>(&Pic1)), ImgDefen3(New<KitLabel>(&Pic1)),
      LblDefen0(New<KitLabel>(&Pic1)), LblDefen1(New<KitLabel>(&Pic1)),
      LblDefen2(New<KitLabel>(&Pic1)), LblDefen3(New<KitLabel>(&Pic1)),
      Lab_benlun(New<KitLabel>(&Pic1)), lab_fenshu(New<KitLabel>(&Pic1)),
      Operation(New<ImageControl>(&Pic1)), Img_3(New<ImageControl>(&Pic1)),
      AnNiu(New<ImageControl>(&Pic1)), Bank(New<ImageControl>(&Pic1)),
      ImgJadeExch(New<ImageControl>(&Pic1)), ImgJadeTask(New<ImageControl>(&Pic1)),
      img_vipshow(New<ImageControl>(&Pic1)), img_buyvip(New<ImageControl>(&Pic1)),
      img_vipclose(New<ImageControl>(&Pic1)), Picture_ani(New<ImageControl>(&Pic1)),
      ImgShuffle(New<ImageControl>(&Pic1)), LblShuffle(New<KitLabel>(&Pic1)),
      Bird(New<ImageControl>(&Pic1)), APNG_Jadefinish(NewSpritePlayer(&Pic1, timers)),
      APNG_JadeKuang(NewSpritePlayer(&Pic1, timers)), APNG_JadeNum(NewSpritePlayer(&Pic1, timers)),
      pic_matchinfo(New<PictureBox>(&Pic1)), lbl_matchinfo(New<KitLabel>(&pic_matchinfo)),
      lbl_matchtime(New<KitLabel>(&Pic1)), Sysmsg(New<KitListBox>(&Pic1)),
      Lbchat(New<KitLabel>(&Pic1)), Chat(New<KitTextBox>(&Pic1)),
      WebBrowser1(New<WebBrowserBox>(&Pic1)), WebBrowser2(New<WebBrowserBox>(&Pic1)),
      TimerBong(*new VbTimer(this, timers)), TimerKeepAlive(*new VbTimer(this, timers)),
      trmMovePai(*new VbTimer(this, timers)), Timerformer(*new VbTimer(this, timers)),
      TimerShuffle(*new VbTimer(this, timers)), Timer_ani(*new VbTimer(this, timers)),
      Pic_prize(New<PictureBox>(&Pic1)), Lb_prize(New<KitLabel>(&Pic_prize)),
      Txt_chip(New<KitTextBox>(&Pic_prize)), Img_chip_bt(New<ImageControl>(&Pic_prize)),
      Img_yan(New<ImageControl>(&Pic_prize)), Pic_buy(New<PictureBox>(&Pic1)),
      Pic_chipinfo(New<PictureBox>(&Pic1)), Pic_prizesort(New<PictureBox>(&Pic1)),
      bt_prizesort(New<ImageControl>(&Pic1)), APNG_prize(NewSpritePlayer(&Pic1, timers)),
      APNG_prizenum(NewSpritePlayer(&Pic1, timers)), img_chzhi(New<ImageControl>(&Pic_buy)),
      Img_add_bt(New<ImageControl>(&Pic_prize)), Img_reduce_bt(New<ImageControl>(&Pic_prize)),
      Lb_mysmoke(New<KitLabel>(&Pic_prize)), jc_numbj(New<KitLabel>(&Pic_prize)),
      jc_num(New<KitLabel>(&Pic_prize)), close_chipinfo(New<ImageControl>(&Pic_chipinfo)) {
    setWindowTitle(QStringLiteral("Corvana"));
    setWindowIcon(ProgramIconArt());
    setFont(DesignFont(9));
    setMouseTracking(true);
    // 1024 by 768 is the size of the design grid, and also the size of Pic1 and of the large
    // felts.
    resize(1024, 768);

    // Title strip; the frame places it, and in the unframed layouts the table covers it.
    DesignImage(Skin, {}, false, SkinArt(), false);
    DesignImage(ImgIcon, {TwipsToPixels(50), TwipsToPixels(50), 16, 16}, true);
    DesignLabel(lcaption, {TwipsToPixels(300), TwipsToPixels(25), 200, 18}, DesignFont(10.5, true),
                Qt::black, QStringLiteral("Corvana"));
    DesignLabel(LbMove, {TwipsToPixels(290), 0, 600, 20}, DesignFont(9), Qt::black);
    LbMove.setMouseTracking(true);
    DesignTitleButton(ImgClose, TitleButtonKind::Close, QStringLiteral("关闭"));
    DesignTitleButton(ImgMin, TitleButtonKind::Minimise, QStringLiteral("最小化"));

    // Pic1 covers the whole window, so the title strip controls created before it on the window
    // lie beneath it until a layout moves it.
    Pic1.Place({0, 0, 1024, 768});
    Pic1.setFont(DesignFont(9));
    Pic1.setBackColor(kTableBackColour);
    // A click gives the table the keyboard (and takes it from the chat box).
    Pic1.setFocusPolicy(Qt::ClickFocus);
    // The small table's felt and the blue one are painted only if the screen or the player asks
    // for them; the table shows the green felt's own pixels.
    Pic2.Place({0, 0, 800, 600});
    Pic2.setPicture([] { return TableFeltArt({800, 600}); });
    pic3.Place({0, 0, 1024, 768});
    pic3.setPicture(TableFeltArt({1024, 768}));
    pic4.Place({0, 0, 1024, 768});
    pic4.setPicture([] { return TableFeltArt({1024, 768}, true); });
    Pic1.setPicture(pic3.Picture());
    // The holders are never shown; they only keep the pictures a layout may copy onto Pic1.
    for (PictureBox* holder : {&Pic2, &pic3, &pic4})
        holder->hide();

    DesignImage(imgDinglan, {0, 0, 1024, 90}, true, TopBarArt({1024, 90}));
    DesignImage(imgDilan, {0, 651, 1024, 117}, true, BottomBarArt({1024, 117}));
    DesignImage(imgLocation, {631, 654, 394, 39}, true, LocationStripArt({394, 39}));
    DesignLabel(Location, {760, 668, 250, 20}, DesignFont(11, true), kMoneyColour);
    DesignImage(imgword1, {640, 662, 29, 27}, true);
    DesignImage(imgword2, {668, 662, 29, 27}, true);

    // Only seat 0 of each seat array is designed here, placed on the bottom bar. The other seats
    // are created by the layout.
    DesignImage(Tou[0], {10, 668, 85, 90}, true);
    DesignImage(img_vip[0], {0, 0, 41, 35}, true, {}, false);
    LoadDesignedElements(img_vip, 3);
    DesignLabel(Nid[0], {181, 700, 161, 25}, DesignFont(10.5, true), kNameColour);
    DesignLabel(Cash[0], {181, 724, 161, 17}, DesignFont(9), kMoneyColour);
    DesignLabel(Level[0], {181, 744, 161, 17}, DesignFont(9), kLevelColour);
    DesignLabel(lbl_score[0], {100, 700, 70, 17}, DesignFont(9), kMoneyColour);
    DesignLabel(lbl_sort[0], {100, 720, 70, 17}, DesignFont(9), kLevelColour);
    DesignImage(OK[0], {0, 0, 70, 29}, true, {}, false);
    DesignImage(first[0], {0, 0, 70, 29}, true, {}, false);
    DesignImage(Speak[0], {256, 96, 79, 79}, true, SpeechArt({79, 79}), false);
    LoadDesignedElements(Speak, 3);
    // Seat 2 gets a 79 by 79 bubble like seat 0, while seats 1 and 3 get 90 by 67. For example,
    // seat 1 fails the seat == 2 test and takes QSize(90, 67).
    for (int seat = 1; seat <= 3; ++seat) {
        const QSize size = seat == 2 ? QSize(79, 79) : QSize(90, 67);
        DesignImage(Speak[seat], {0, 0, double(size.width()), double(size.height())}, true,
                    SpeechArt(size), false);
    }

    // One emoticon player per array slot, four in all, each 65 by 65 and hidden, driven by the
    // same timer driver as the rest.
    for (ucAniGIF*& player : ucAni_BBQS) {
        player = new ucAniGIF(&Pic1, timers);
        player->Place({0, 0, 65, 65});
        player->hide();
    }

    // The shan picture is not stretched, so its picture keeps its own size inside the 220 by 200
    // box. Two more elements are loaded after element 0 is designed.
    DesignImage(shanImage[0], {0, 0, 220, 200}, false, {}, false);
    LoadDesignedElements(shanImage, 2);
    // Each card row designs only element 0, as a hidden 86 by 118 card.
    for (ControlArray<ImageControl>* row : {&cardImage0, &cardImage1, &cardImage2, &cardImage3})
        DesignImage((*row)[0], {0, 0, 86, 118}, true, {}, false);
    DesignImage(ImgFaPai, {467, 310, 90, 120}, true, {}, false);
    DesignImage(imgCardMove, {408, 528, 90, 120}, true, {}, false);
    DesignImage(imgMyPaiBei, {468, 528, 90, 118}, true, {}, false);
    DesignImage(imgDravik[0], {0, 0, 65, 89}, true, {}, false);
    DesignImage(img_dizhu[0], {16, 544, 50, 59}, true, DeclarerMarkArt({50, 59}), false);
    LoadDesignedElements(img_dizhu, 1);
    DesignImage(jiaopai_pic, {380, 310, 216, 75}, true, CallHintPanelArt({216, 75}), false);
    DesignImage(jiaopai_info, {388, 330, 195, 36}, true, CallHintTextArt({195, 36}), false);

    DesignImage(Time_Img, {110, 500, 80, 37}, true, ClockArt({80, 37}), false);
    DesignLabel(Number, {158, 505, 24, 24}, DesignFont(12, true), kMoneyColour, {}, false);
    // Centres the count inside its 24 by 24 cell on the clock picture.
    Number.setAlignment(Qt::AlignCenter);
    DesignImage(imgBeishu, {8, 480, 80, 40}, true, MultiplierArt({80, 40}), false);
    DesignLabel(lblBeishu, {30, 488, 60, 28}, DesignFont(14, true), kMoneyColour, {}, false);
    lblBeishu.setAlignment(Qt::AlignCenter);
    DesignLabel(lblDifen, {8, 524, 100, 17}, DesignFont(9), kCaptionColour, {}, false);
    // Captions stand right against their values, text at the top: on the small layout the jade
    // button (its picture is not scaled) reaches the lower left of the own captions.
    constexpr Qt::Alignment kCaptionAlign = Qt::AlignRight | Qt::AlignTop;
    constexpr Qt::Alignment kValueAlign = Qt::AlignLeft | Qt::AlignTop;
    // All four caption labels share one rect and caption and start hidden, as do the four value
    // labels below them.
    for (KitLabel* caption : {&ImgDefen0, &ImgDefen1, &ImgDefen2, &ImgDefen3}) {
        DesignLabel(*caption, {100, 610, 70, 17}, DesignFont(9), kCaptionColour,
                    QStringLiteral("当前分数"), false);
        caption->setAlignment(kCaptionAlign);
        caption->setIndent(2);
    }
    for (KitLabel* points : {&LblDefen0, &LblDefen1, &LblDefen2, &LblDefen3}) {
        DesignLabel(*points, {170, 610, 97, 17}, DesignFont(9), kMoneyColour, {}, false);
        points->setAlignment(kValueAlign);
    }
    // The round caption ends at 154 and its value starts at 170. The caption is visible from the
    // start, while its value lab_fenshu starts hidden with text 0.
    DesignLabel(Lab_benlun, {100, 630, 54, 17}, DesignFont(9), kCaptionColour,
                QStringLiteral("本轮"));
    Lab_benlun.setAlignment(kCaptionAlign);
    Lab_benlun.setIndent(2);
    DesignLabel(lab_fenshu, {170, 630, 97, 17}, DesignFont(9), kMoneyColour, QStringLiteral("0"),
                false);
    lab_fenshu.setAlignment(kValueAlign);

    DesignImage(Operation[0], {400, 470, 66, 38}, true, {}, false);
    // The first Operation button starts disabled as well as hidden.
    Operation[0].setEnabled(false);
    Operation[0].setCursor(Qt::PointingHandCursor);
    DesignImage(Img_3[0], {520, 470, 66, 38}, true, {}, false);
    Img_3[0].setCursor(Qt::PointingHandCursor);
    LoadDesignedElements(Img_3, 2);
    DesignImage(AnNiu[0], {573, 730, 50, 30}, true);
    AnNiu[0].setCursor(Qt::PointingHandCursor);
    DesignImage(Bank, {699, 661, 54, 31}, true);
    // Bank's picture comes from LoadGifPicture rather than from an art function.
    LoadGifPicture(Bank, 459);
    DesignImage(ImgJadeExch, {3, 623, 93, 29}, false);
    DesignImage(ImgJadeTask, {3, 450, 93, 29}, false, {}, false);

    DesignImage(img_vipshow, {360, 140, 308, 292}, true, {}, false);
    DesignImage(img_buyvip, {400, 390, 223, 32}, true, {}, false);
    DesignImage(img_vipclose, {635, 150, 25, 25}, true, {}, false);

    DesignImage(Picture_ani[0], {458, 370, 111, 133}, true, CountdownArt({111, 133}, 3), false);
    LoadDesignedElements(Picture_ani, 2);
    for (int step = 1; step <= 2; ++step)
        Picture_ani[step].setPicture(CountdownArt({111, 133}, 3 - step));
    DesignImage(ImgShuffle, {412, 300, 200, 40}, true, ShuffleArt({200, 40}), false);
    DesignLabel(LblShuffle, {424, 310, 176, 20}, DesignFont(10.5, true), kNameColour, {}, false);
    LblShuffle.setAlignment(Qt::AlignCenter);
    DesignImage(Bird, {936, 680, 82, 80}, true, CornerArt({82, 80}));
    DesignSprite(APNG_Jadefinish, {340, 171, 350, 350});
    DesignSprite(APNG_JadeKuang, {310, 471, 418, 86});
    // Only the first digit cell is designed. The header notes there are as many cells as the count
    // has characters.
    DesignSprite(APNG_JadeNum[0], {444, 501, 22, 29});

    pic_matchinfo.Place({262, 92, 500, 24});
    pic_matchinfo.setBackColor(kBarBackColour);
    // The bar starts hidden. Its labels inside are shown individually, so they appear together
    // with the bar.
    pic_matchinfo.hide();
    DesignLabel(lbl_matchinfo[0], {5, 4, 160, 17}, DesignFont(9), kCaptionColour);
    LoadDesignedElements(lbl_matchinfo, 2);
    for (int i = 1; i <= 2; ++i) {
        // Labels sit 165 apart: 5, 170 and 335. Each is 160 wide, which leaves a 5-unit gap
        // between neighbours.
        lbl_matchinfo[i].setLeft(5 + 165 * i);
        lbl_matchinfo[i].show();
    }
    DesignLabel(lbl_matchtime, {430, 118, 160, 17}, DesignFont(9), kMoneyColour, {}, false);

    DesignListLine(Sysmsg[0], {312, 696, 281, 13});
    LoadDesignedElements(Sysmsg, 1);
    // The second ticker line starts at 709 = 696 + 13, straight under the first.
    DesignListLine(Sysmsg[1], {312, 709, 281, 13});
    DesignLabel(Lbchat, {594, 695, 25, 33}, DesignFont(8), kCaptionColour, QStringLiteral("聊天"));
    Lbchat.setWordWrap(true);
    Lbchat.setAlignment(Qt::AlignCenter);
    DesignChatBox(Chat);
    // This advert pane covers the corner picture Bird at 936, 680, offset by 2 in each direction,
    // with the same 82 by 80 size.
    WebBrowser1.Place({938, 682, 82, 80});
    WebBrowser1.hide();
    WebBrowser2.Place({412, 340, 200, 150});
    WebBrowser2.hide();

    // Intervals are in milliseconds, and every timer starts disabled through DesignTimer.
    DesignTimer(TimerBong, 50);
    DesignTimer(TimerKeepAlive, 5000);
    DesignTimer(trmMovePai, 20);
    DesignTimer(Timerformer, 3000);
    DesignTimer(TimerShuffle, 300);
    DesignTimer(Timer_ani, 1500);

    // Runs after every other control is in its designed state.
    DesignPrizeBar(*this);
}

void MainForm::paintEvent(QPaintEvent*) {
    // Until something has been put into surface_, nothing is painted here and no painter is
    // created.
    if (surface_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, surface_);
}

} // namespace corvana

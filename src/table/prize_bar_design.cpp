/*
 * Puts the prize bar's controls into their designed state and makes sprite players that read the
 * program's embedded sheets. DesignPrizeBar places the bar itself. It then hands the jackpot
 * digits, stake controls, recharge buttons and stake information to helpers, and places the
 * panels, ranking button and banner directly. Positions inside the bar go through BarRect as
 * twips, while the panels and banner take their numbers as given.
 */
#include "table/prize_bar_design.h"

#include "controls/apng.h"
#include "controls/kit/vb_units.h"
#include "controls/pictures/picture_resources.h"
#include "table/design_font.h"
#include "table/main_form.h"

#include <limits>

namespace corvana {
namespace {

constexpr int kJackpotDigits = 12;
constexpr quint32 kBarColour = VbRgb(24, 16, 10);
constexpr quint32 kPanelColour = VbRgb(40, 28, 16);
constexpr QColor kJackpotColour{0, 255, 0};

// Ids outside the 16-bit range give an empty array instead of wrapping in the cast; 70000 would
// otherwise read resource 4464.
QByteArray EmbeddedBytes(const QString& type, int id) {
    if (id < 0 || id > std::numeric_limits<quint16>::max())
        return {};
    return ReadResourceBytes(static_cast<quint16>(id), type);
}

// Positions inside the bar are designed in twips.
DesignRect BarRect(double left, double top, double width, double height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// Only element 0 is styled and hidden here. The loop then loads elements 1 to 11, making twelve
// digits in all.
void DesignJackpotDigits(MainForm& form) {
    KitLabel& digit = form.Lb_prize[0];
    digit.Place(BarRect(350, 100, 375, 255));
    digit.setFont(DesignFont(12, true));
    QPalette colours = digit.palette();
    colours.setColor(QPalette::WindowText, kJackpotColour);
    digit.setPalette(colours);
    digit.setAlignment(Qt::AlignCenter);
    digit.setAutoFillBackground(false);
    digit.hide();
    for (int i = 1; i < kJackpotDigits; ++i)
        form.Lb_prize.Load(i);
}

void DesignPanel(PictureBox& panel, const DesignRect& rect) {
    panel.Place(rect);
    panel.setBackColor(kPanelColour);
    panel.hide();
}

// Element 2 stands on the left of the purchase panel, element 1 on the right.
void DesignRechargeButtons(ControlArray<ImageControl>& buttons) {
    // Element 0 stays hidden. Elements 1 and 2 are loaded at the same top and size, 3000 and 860
    // twips from the left.
    buttons[0].hide();
    buttons[0].setStretch(false);
    buttons[0].setCursor(Qt::PointingHandCursor);
    buttons[0].setMouseTracking(true);
    for (const auto& [index, left] : {std::pair{1, 3000}, std::pair{2, 860}}) {
        ImageControl& button = buttons.Load(index);
        button.Place(BarRect(left, 2760, 1425, 945));
        button.show();
    }
}

// The stake box is borderless, green on black.
void DesignStakeBox(KitTextBox& box) {
    box.Place(BarRect(3800, 120, 780, 225));
    box.setFont(DesignFont(9));
    box.setFrame(false);
    QPalette colours = box.palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, kJackpotColour);
    box.setPalette(colours);
}

void DesignStakeButton(ImageControl& button, const DesignRect& rect) {
    button.setStretch(true);
    button.Place(rect);
    button.setCursor(Qt::PointingHandCursor);
    button.setMouseTracking(true);
}

// Transparent labels with the caption "." that only take the mouse.
void DesignHoverArea(KitLabel& area, const DesignRect& rect) {
    area.Place(rect);
    area.setCaption(QStringLiteral("."));
    area.setAutoFillBackground(false);
    area.setMouseTracking(true);
}

// The minus and plus buttons follow the confirm button; the owned count stands left of the stake
// item, the two hover areas over the jackpot (the narrow one in front).
void DesignStakeControls(MainForm& form) {
    DesignStakeBox(form.Txt_chip);
    // The chip button ends at 4680 + 705 = 5385 twips. The minus button starts 75 later, and plus
    // starts 45 after minus ends at 5745.
    DesignStakeButton(form.Img_chip_bt, BarRect(4680, 50, 705, 375));
    DesignStakeButton(form.Img_reduce_bt, BarRect(5460, 112, 285, 285));
    DesignStakeButton(form.Img_add_bt, BarRect(5790, 112, 285, 285));
    form.Img_yan.setMouseTracking(true);

    KitLabel& owned = form.Lb_mysmoke;
    owned.Place(BarRect(2640, 120, 660, 255));
    owned.setFont(DesignFont(9, true));
    QPalette colours = owned.palette();
    colours.setColor(QPalette::WindowText, kJackpotColour);
    owned.setPalette(colours);
    owned.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    owned.setAutoFillBackground(false);

    DesignHoverArea(form.jc_numbj, BarRect(360, 360, 1815, 495));
    DesignHoverArea(form.jc_num, BarRect(720, 120, 1455, 255));
}

// The stake information: its close button in the top right corner.
void DesignStakeInformation(MainForm& form) {
    DesignPanel(form.Pic_chipinfo, {300, 150, 520, 484});
    form.Pic_chipinfo.setMouseTracking(true);
    ImageControl& close = form.close_chipinfo;
    close.setStretch(false);
    // Left = 520 - 31 - 10 = 479, so the 31-wide button's right edge stands 10 in from the panel's
    // right edge at 520.
    close.Place({520 - 31 - 10, 10, 31, 31});
    close.setCursor(Qt::PointingHandCursor);
    close.setMouseTracking(true);
}

} // namespace

APNG& NewSpritePlayer(QWidget* parent, TimerDriver* timers) {
    // The player gets EmbeddedBytes as its reader, so it asks for a sheet by resource type and
    // number.
    return *new APNG(EmbeddedBytes, parent, timers);
}

void DesignPrizeBar(MainForm& form) {
    form.Pic_prize.Place({105, 654, 526, 34});
    form.Pic_prize.setBackColor(kBarColour);
    DesignJackpotDigits(form);
    form.Img_yan.setStretch(false);
    // Img_yan is placed here, between the digits and the stake controls; DesignStakeControls only
    // turns on its mouse tracking.
    form.Img_yan.Place(BarRect(3340, 30, 420, 450));
    DesignStakeControls(form);

    DesignPanel(form.Pic_buy, {307.2, 350, 351, 295});
    DesignRechargeButtons(form.img_chzhi);
    DesignStakeInformation(form);
    DesignPanel(form.Pic_prizesort, {150, 200, 717, 293});
    form.bt_prizesort.setStretch(false);
    // Moved rather than placed, so the button keeps its own size.
    form.bt_prizesort.Move(930, 624);
    form.bt_prizesort.setCursor(Qt::PointingHandCursor);

    form.APNG_prize.Place({200, 280, 603, 115});
    form.APNG_prize.hide();
    form.APNG_prizenum[0].Place({340, 315, 38, 53});
    form.APNG_prizenum[0].hide();
}

} // namespace corvana

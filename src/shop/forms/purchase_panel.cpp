/*
 * Builds the purchase panel's controls at designed twip positions. Most go inside the table
 * window's Pic_buy and one buy button goes on Pic_prize. The constructor's member initialisers
 * create each control with its container as Qt parent, so the window deletes them and
 * PurchasePanel only keeps references. Txt_buy_num_KeyPress decides which typed characters the
 * count box keeps, and CountKeyFilter applies that rule to every key press the box gets.
 */
#include "shop/forms/purchase_panel.h"

#include "controls/kit/vb_units.h"
#include "controls/pictures/picture_resources.h"
#include "table/design_font.h"
#include "table/main_form.h"

#include <QKeyEvent>

namespace corvana {
namespace {

// The panel's own picture (type "FORM" of the embedded set).
constexpr quint16 kPanelPicture = 5;
// The ASCII code of backspace, compared against the first character of a key press's text.
constexpr qint16 kBackspace = 8;

const QColor kCountText(64, 0, 0);
const QColor kCountField(128, 64, 0);

// Positions inside the panel and the bar are designed in twips.
DesignRect TwipRect(double left, double top, double width, double height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// Mouse tracking makes Qt deliver move events while no mouse button is held, not only while
// dragging.
ImageControl& NewButton(QWidget& container, const DesignRect& rect) {
    auto* button = new ImageControl(&container);
    button->setStretch(false);
    button->Place(rect);
    button->setCursor(Qt::PointingHandCursor);
    button->setMouseTracking(true);
    button->show();
    return *button;
}

// The two totals lines differ only in their top, 1200 and 1560 twips. With no filled background,
// the panel's picture shows through behind the text.
KitLabel& NewTotalsLine(QWidget& container, double top) {
    auto* label = new KitLabel(&container);
    label->Place(TwipRect(840, top, 3735, 375));
    label->setFont(DesignFont(12, true));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, kCountText);
    label->setPalette(colours);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(false);
    label->show();
    return *label;
}

KitTextBox& NewCountBox(QWidget& container) {
    auto* box = new KitTextBox(&container);
    box->Place(TwipRect(2000, 620, 1375, 440));
    box->setFont(DesignFont(18, true));
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Text, kCountText);
    colours.setColor(QPalette::Base, kCountField);
    box->setPalette(colours);
    box->show();
    return *box;
}

// Drops every typed character the count box does not take; keys without a character (the
// arrows, Delete) still reach it.
class CountKeyFilter : public QObject {
public:
    // The filter is created as a child of the box, so it is deleted with the box and nothing else
    // has to keep it.
    explicit CountKeyFilter(QObject& box) : QObject(&box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<const QKeyEvent*>(event)->text();
        // Returning true swallows the key. Example: typing 'a' gives text "a",
        // Txt_buy_num_KeyPress(97) is false, so true is returned and the box never sees it. Typing
        // '5' passes, because 53 is accepted.
        return !text.isEmpty() && !Txt_buy_num_KeyPress(static_cast<qint16>(text[0].unicode()));
    }
};

} // namespace

// Accepts 48 to 57 and 8. For example, '-' (45) and '.' (46) are rejected, so neither a sign nor a
// fraction can be typed.
bool Txt_buy_num_KeyPress(qint16 keyAscii) {
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == kBackspace;
}

PurchasePanel::PurchasePanel(MainForm& form)
    : Txt_buy_num(NewCountBox(form.Pic_buy)), Lb_buy_all(NewTotalsLine(form.Pic_buy, 1200)),
      Lb_buy_my(NewTotalsLine(form.Pic_buy, 1560)),
      Img_buy_reduce_bt(NewButton(form.Pic_buy, TwipRect(1440, 600, 465, 465))),
      Img_buy_add_bt(NewButton(form.Pic_buy, TwipRect(3480, 600, 465, 465))),
      Img_buy_buy_bt(NewButton(form.Pic_buy, TwipRect(2040, 2040, 1200, 540))),
      Img_buy_close_bt(NewButton(form.Pic_buy, TwipRect(4560, 240, 465, 465))),
      Img_buy_bt(NewButton(form.Pic_prize, TwipRect(6150, 60, 360, 390))) {
    // Draws the panel's own picture into its container, behind the controls made above.
    LoadResPicture(kPanelPicture, u"FORM", form.Pic_buy);
    // Parented to the box by its constructor, so the pointer need not be kept.
    new CountKeyFilter(Txt_buy_num);
}

} // namespace corvana

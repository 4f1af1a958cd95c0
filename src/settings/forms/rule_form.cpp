/*
 * Builds the rules window, a side window that can be dragged by its text: a close button whose
 * picture follows the pointer's hover, and a black, word-wrapped label filling the background's
 * text area.
 */
#include "settings/forms/rule_form.h"

#include "settings/forms/settings_art.h"
#include "table/design_font.h"
#include "table/table_pictures.h"

namespace corvana {
namespace {

constexpr quint16 kCloseNormal = 514; // followed by its look under the pointer
// The same rectangle is given to the background drawing and to the label, so the text sits where
// the background leaves room for it.
constexpr QRect kTextArea(16, 56, 315, 460);

} // namespace

RuleForm::RuleForm(QWidget* mainWindow)
    : SideWindow(mainWindow, kWidth, kHeight, Qt::AllButtons), close(*new ImageControl(this)),
      LblInfo(*new KitLabel(this)) {
    setWindowTitle(QStringLiteral("规则"));
    setBackground([] { return RuleBackground(kWidth, kHeight, kTextArea); });

    close.Move(312, 8);
    close.setCursor(Qt::PointingHandCursor);
    close.setMouseTracking(true);
    // A press on the button is the button's, not the start of a drag.
    close.setAttribute(Qt::WA_NoMousePropagation);
    ShowClose(false);

    LblInfo.Move(kTextArea.x(), kTextArea.y(), kTextArea.width(), kTextArea.height());
    LblInfo.setFont(DesignFont(10.5));
    LblInfo.setWordWrap(true);
    LblInfo.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette colours = LblInfo.palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    LblInfo.setPalette(colours);
    DragBy(LblInfo);
}

void RuleForm::ShowClose(bool hover) {
    close.setTag(hover ? QStringLiteral("1") : QStringLiteral("0"));
    // Picture 514 when not hovered and 515 under the pointer; the tag holds "0" or "1" to match.
    LoadGifPicture(close, kCloseNormal + (hover ? 1 : 0));
}

} // namespace corvana

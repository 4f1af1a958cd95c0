/*
 * Draws the player card's background and lists the texts it carries. InformationCaptions returns
 * the heading and the nine row captions with their boxes and colours, and InformationBackground
 * paints panel, paper, rules and a column divider, then draws each caption. Rows follow the value
 * labels' layout: 31 pixels down, one every 33.
 */
#include "chat/forms/information_art.h"

#include "table/design_font.h"

#include <QPainter>

namespace corvana {
namespace {

constexpr QRgb kPanel = qRgb(92, 58, 30);
constexpr QRgb kPanelEdge = qRgb(230, 190, 110);
constexpr QRgb kHeading = qRgb(250, 220, 150);
constexpr QRgb kRule = qRgb(226, 206, 168);

// The rows start where the value labels do: 465 twips down, one every 495 twips.
constexpr int kFirstRowTop = 31;
constexpr int kRowStep = 33;
constexpr int kRowHeight = 22;
constexpr int kCaptionRight = 120;
// The captions are smaller than the values; raised this much, their baselines meet.
constexpr int kCaptionRaise = 2;
// The paper is inset 8 pixels at the sides and bottom and starts 24 down, under the heading: 8,
// 24, 222 by 309.
constexpr QRect kPaper{8, 24, kInformationWidth - 16, kInformationHeight - 32};

const char16_t* const kRowCaptions[] = {u"昵称",   u"性别",   u"等级", u"积分", u"会员",
                                        u"统计一", u"统计二", u"胜局", u"负局"};

} // namespace

// The heading comes first and is the only entry whose ground is kPanel, which
// InformationBackground relies on to tell it apart.
std::vector<CardCaption> InformationCaptions() {
    std::vector<CardCaption> captions{
        {QStringLiteral("玩家信息"), QRect(0, 3, kInformationWidth, 19), kHeading, kPanel}};
    // Each caption box starts 2 pixels above its value row, the first at 29, and runs from x 12 to
    // the caption column's right edge at 120, 108 pixels wide.
    int top = kFirstRowTop - kCaptionRaise;
    for (const char16_t* caption : kRowCaptions) {
        captions.push_back(
            {QString::fromUtf16(caption),
             QRect(kPaper.left() + 4, top, kCaptionRight - kPaper.left() - 4, kRowHeight),
             kCardCaptionText, kCardPaper});
        top += kRowStep;
    }
    return captions;
}

QPixmap InformationBackground() {
    QPixmap picture(kInformationWidth, kInformationHeight);
    picture.fill(QColor(kPanel));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(kPanelEdge), 3));
    painter.drawRoundedRect(QRectF(2, 2, kInformationWidth - 4, kInformationHeight - 4), 10, 10);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(kPaper, QColor(kCardPaper));
    painter.setPen(QColor(kRule));
    for (int row = 1; row < 9; ++row) {
        // Each rule sits between two rows: with integer division (33 - 22) / 2 is 5, so row 1's
        // rule is at 31 + 33 - 5 - 1 = 58. Rows 1 to 8 give eight rules between the nine rows.
        const int y = kFirstRowTop + row * kRowStep - (kRowStep - kRowHeight) / 2 - 1;
        painter.drawLine(kPaper.left() + 4, y, kPaper.right() - 4, y);
    }
    // The divider at x 124 sits just right of the right-aligned captions, separating them from the
    // values.
    painter.drawLine(kCaptionRight + 4, kPaper.top() + 4, kCaptionRight + 4, kPaper.bottom() - 4);
    for (const CardCaption& caption : InformationCaptions()) {
        // The heading is drawn bold, at 11 points, and centred; row captions are drawn at 10.5
        // points, right-aligned against the divider.
        const bool heading = caption.ground == kPanel;
        painter.setFont(DesignFont(heading ? 11 : 10.5, heading));
        painter.setPen(QColor(caption.colour));
        painter.drawText(caption.box,
                         (heading ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter,
                         caption.text);
    }
    return picture;
}

} // namespace corvana

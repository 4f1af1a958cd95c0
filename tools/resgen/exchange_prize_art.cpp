/*
 * Paints the prize-exchange catalogue pictures. A catalogue index picks a PrizeLook from a fixed
 * table, wrapping by the table's size, and the entry's kind selects one Draw function. That
 * function lays the prize out inside an art box, using fractions of the box from Part.
 * PaintPrizeItem frames a cream card, gives the upper area to DrawPrize and writes the entry's
 * caption in a strip along the bottom. All Draw functions share one QPainter, and Outlined
 * restores the outline pen and a fill after steps that switch to Qt::NoPen.
 */
#include "exchange_prize_art.h"

#include "art_style.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace corvana::resgen {
namespace {

// The kind chooses which Draw function DrawPrize calls; several catalogue entries share a kind and
// differ only in caption and hue.
enum class Prize {
    Card,       // a top-up card: phone credit, a recharge card, a game card
    Cooker,     // a pressure cooker
    Microwave,  // a microwave oven
    Tablet,     // a tablet computer
    Television, // a flat television
    Phone,      // a mobile phone
    Snack,      // a pack of spiced duck
    Gift,       // a gift box
    Thermos,    // a vacuum flask
    Kettle,     // an electric kettle
    Telephone,  // a desk telephone
    FlashDrive, // a USB stick
};

// One catalogue entry: its drawing kind, the UTF-8 caption shown under the picture, and a hue.
struct PrizeLook {
    Prize kind;
    const char* caption;
    int hue; // the prize's main colour
};

// The catalogue's twenty prizes in its order: entry k is picture 888 + k.
constexpr std::array<PrizeLook, 20> kPrizes{{
    {Prize::Card, "话费10元", 120},   {Prize::Card, "充值卡10元", 210},
    {Prize::Cooker, "压力锅", 0},     {Prize::Microwave, "微波炉", 0},
    {Prize::Tablet, "iPad", 220},     {Prize::Television, "42寸电视", 210},
    {Prize::Phone, "华为手机", 0},    {Prize::Card, "一卡通10元", 30},
    {Prize::Card, "话费20元", 120},   {Prize::Card, "话费30元", 120},
    {Prize::Card, "话费50元", 120},   {Prize::Card, "一卡通15元", 30},
    {Prize::Snack, "小胡鸭30元", 25}, {Prize::Gift, "礼盒138元", 350},
    {Prize::Gift, "礼盒238元", 280},  {Prize::Thermos, "保温杯", 200},
    {Prize::Kettle, "电水壶", 0},     {Prize::Telephone, "电话机", 0},
    {Prize::FlashDrive, "闪存盘", 0}, {Prize::FlashDrive, "优盘", 270},
}};

// kOutline is the shared outline colour used by Outlined; kSteel and kDark fill metal and dark
// parts whatever an entry's hue is.
const QColor kOutline(60, 48, 40);
const QColor kSteel(196, 200, 208);
const QColor kDark(52, 56, 70);

// The hue goes straight to QColor::fromHsv, so it is in degrees. Callers pass their own saturation
// and value for darker or paler tones of the same hue, e.g. Hued(120, 200, 150) for the darker
// stripe on a hue-120 card.
QColor Hued(int hue, int saturation = 170, int value = 220) {
    return QColor::fromHsv(hue, saturation, value);
}

// Maps fractions of box to a rectangle: for a box at (0, 0) sized 100 by 50, Part(box, 0.1, 0.2,
// 0.5, 0.5) gives (10, 10) sized 50 by 25. Fractions below 0 or above 1 reach outside the box.
QRectF Part(const QRectF& box, qreal left, qreal top, qreal width, qreal height) {
    return QRectF(box.left() + box.width() * left, box.top() + box.height() * top,
                  box.width() * width, box.height() * height);
}

// Sets a 1.2-wide outline pen and the given fill. After a step that switches to Qt::NoPen, this
// must be called again before the next outlined shape.
void Outlined(QPainter& painter, const QColor& fill) {
    painter.setPen(QPen(kOutline, 1.2));
    painter.setBrush(fill);
}

// A card with a chip, a stripe and the yuan sign.
void DrawCard(QPainter& painter, const QRectF& box, int hue) {
    // The stripe, chip and sign below are placed as fractions of the card, not of the box.
    const QRectF card = Part(box, 0.02, 0.18, 0.96, 0.64);
    Outlined(painter, Hued(hue));
    painter.drawRoundedRect(card, 5, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Hued(hue, 200, 150));
    painter.drawRect(Part(card, 0, 0.18, 1, 0.16));
    painter.setBrush(QColor(240, 200, 80));
    painter.drawRoundedRect(Part(card, 0.1, 0.48, 0.2, 0.28), 2, 2);
    painter.setPen(kSolidWhite);
    // The sign's font size follows the card's height, so it scales with the picture.
    painter.setFont(CjkFont(card.height() * 0.45));
    painter.drawText(Part(card, 0.45, 0.38, 0.5, 0.58), Qt::AlignCenter, QStringLiteral("¥"));
}

void DrawCooker(QPainter& painter, const QRectF& box) {
    Outlined(painter, kSteel);
    painter.drawRoundedRect(Part(box, 0.15, 0.35, 0.7, 0.6), 6, 6);
    Outlined(painter, kSteel.lighter(110));
    // A chord from 0 over 180 degrees (Qt counts in sixteenths) is the upper half of the ellipse,
    // forming the lid's dome.
    painter.drawChord(Part(box, 0.12, 0.2, 0.76, 0.34), 0, 180 * 16);
    Outlined(painter, kDark);
    painter.drawRoundedRect(Part(box, 0.44, 0.08, 0.12, 0.16), 2, 2);
    // The side handles start at -0.02 and end at 1.02 of the box width, so they poke slightly past
    // the art box.
    painter.drawRoundedRect(Part(box, -0.02, 0.3, 0.2, 0.08), 3, 3);
    painter.drawRoundedRect(Part(box, 0.82, 0.3, 0.2, 0.08), 3, 3);
}

void DrawMicrowave(QPainter& painter, const QRectF& box) {
    const QRectF body = Part(box, 0, 0.2, 1, 0.65);
    Outlined(painter, kSteel);
    painter.drawRoundedRect(body, 4, 4);
    Outlined(painter, kDark);
    painter.drawRoundedRect(Part(body, 0.07, 0.14, 0.6, 0.72), 3, 3);
    // A translucent amber layer over the dark door; it keeps the outline pen from the previous
    // Outlined call.
    painter.setBrush(QColor(250, 190, 80, 120));
    painter.drawRect(Part(body, 0.12, 0.24, 0.5, 0.52));
    Outlined(painter, kSteel.darker(120));
    painter.drawEllipse(Part(body, 0.76, 0.2, 0.14, 0.2));
    painter.drawEllipse(Part(body, 0.76, 0.55, 0.14, 0.2));
}

// A dark body with a lit screen: the screen's place is given as shares of the body.
void DrawScreenBody(QPainter& painter, const QRectF& body, qreal radius, const QRectF& screen,
                    int hue) {
    Outlined(painter, kDark);
    painter.drawRoundedRect(body, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Hued(hue, 115, 242));
    // The screen rectangle holds fractions, not pixels, so it is passed through Part against the
    // body.
    painter.drawRect(Part(body, screen.x(), screen.y(), screen.width(), screen.height()));
}

// A handheld with its home button under the screen.
void DrawHandheld(QPainter& painter, const QRectF& body, qreal radius, const QRectF& screen,
                  int hue) {
    // The pen is still Qt::NoPen from DrawScreenBody, so the home button has no outline.
    DrawScreenBody(painter, body, radius, screen, hue);
    painter.setBrush(kSteel);
    painter.drawEllipse(Part(body, 0.42, 0.89, 0.16, 0.07));
}

void DrawTablet(QPainter& painter, const QRectF& box, int hue) {
    // The tablet's screen covers 0.08 to 0.86 of the body height, leaving room for the button at
    // 0.89.
    DrawHandheld(painter, Part(box, 0.18, 0.02, 0.64, 0.96), 6, {0.1, 0.08, 0.8, 0.78}, hue);
}

void DrawPhone(QPainter& painter, const QRectF& box) {
    // The phone always uses hue 200 for its screen, whatever the entry's hue.
    DrawHandheld(painter, Part(box, 0.28, 0.02, 0.44, 0.96), 5, {0.1, 0.1, 0.8, 0.76}, 200);
}

void DrawTelevision(QPainter& painter, const QRectF& box, int hue) {
    DrawScreenBody(painter, Part(box, 0, 0.08, 1, 0.66), 3, {0.05, 0.08, 0.9, 0.84}, hue);
    Outlined(painter, kDark);
    painter.drawRect(Part(box, 0.46, 0.74, 0.08, 0.12));
    painter.drawRoundedRect(Part(box, 0.28, 0.86, 0.44, 0.08), 2, 2);
}

void DrawSnack(QPainter& painter, const QRectF& box, int hue) {
    QPainterPath pouch;
    const QRectF bag = Part(box, 0.14, 0.06, 0.72, 0.9);
    pouch.moveTo(bag.left(), bag.top());
    pouch.lineTo(bag.right(), bag.top());
    // The control points stand 4 pixels outside each side at mid-height, so the pouch bulges while
    // its bottom corners tuck in by 3 pixels.
    pouch.quadTo(bag.right() + 4, bag.center().y(), bag.right() - 3, bag.bottom());
    pouch.lineTo(bag.left() + 3, bag.bottom());
    pouch.quadTo(bag.left() - 4, bag.center().y(), bag.left(), bag.top());
    Outlined(painter, Hued(hue, 200, 235));
    painter.drawPath(pouch);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Hued(hue, 200, 160));
    painter.drawRect(Part(bag, 0, 0, 1, 0.12));
    // The duck: a round head with a bill.
    painter.setBrush(QColor(250, 220, 90));
    painter.drawEllipse(Part(bag, 0.28, 0.3, 0.44, 0.4));
    painter.setBrush(QColor(230, 110, 30));
    painter.drawEllipse(Part(bag, 0.62, 0.46, 0.24, 0.12));
    painter.setBrush(kDark);
    painter.drawEllipse(Part(bag, 0.52, 0.4, 0.07, 0.07));
}

void DrawGift(QPainter& painter, const QRectF& box, int hue) {
    const QColor paper = Hued(hue);
    const QRectF body = Part(box, 0.15, 0.35, 0.7, 0.6);
    Outlined(painter, paper);
    painter.drawRect(body);
    // The lid overhangs the body by 3 pixels on each side and rises 0.12 of the box height above
    // it.
    painter.drawRect(QRectF(body.left() - 3, body.top() - box.height() * 0.12, body.width() + 6,
                            box.height() * 0.14));
    painter.setBrush(QColor(250, 210, 60));
    // The ribbon is a fixed 8 pixels wide and runs from the lid's top to the body's bottom.
    painter.drawRect(QRectF(body.center().x() - 4, body.top() - box.height() * 0.12, 8,
                            body.height() + box.height() * 0.12));
    // Two 13 by 12 pixel loops either side of the ribbon's centre line, above the lid, form the
    // bow.
    painter.drawEllipse(QRectF(body.center().x() - 14, body.top() - box.height() * 0.3, 13, 12));
    painter.drawEllipse(QRectF(body.center().x() + 1, body.top() - box.height() * 0.3, 13, 12));
}

void DrawThermos(QPainter& painter, const QRectF& box, int hue) {
    Outlined(painter, Hued(hue, 150, 210));
    painter.drawRoundedRect(Part(box, 0.3, 0.2, 0.4, 0.78), 6, 6);
    Outlined(painter, kSteel);
    painter.drawRoundedRect(Part(box, 0.3, 0.02, 0.4, 0.2), 4, 4);
    painter.drawRect(Part(box, 0.3, 0.5, 0.4, 0.06));
}

void DrawKettle(QPainter& painter, const QRectF& box) {
    const QRectF body = Part(box, 0.12, 0.18, 0.62, 0.8);
    QPainterPath spout;
    // The spout is drawn before the body, so the body's rounded rectangle covers the spout's root.
    spout.moveTo(body.left() + 2, body.top() + body.height() * 0.35);
    spout.lineTo(box.left(), box.top() + box.height() * 0.14);
    spout.lineTo(box.left() + box.width() * 0.08, box.top() + box.height() * 0.12);
    spout.lineTo(body.left() + 4, body.top() + body.height() * 0.2);
    Outlined(painter, kSteel);
    painter.drawPath(spout);
    painter.drawRoundedRect(body, 8, 8);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kDark, box.width() * 0.08));
    // The pen is 8% of the box width and there is no brush. A start of -90 with a span of 180
    // degrees strokes the ellipse's right half as the handle.
    painter.drawArc(Part(box, 0.58, 0.24, 0.36, 0.56), -90 * 16, 180 * 16);
    Outlined(painter, kDark);
    painter.drawRect(Part(box, 0.08, 0.92, 0.7, 0.08));
}

void DrawTelephone(QPainter& painter, const QRectF& box) {
    const QRectF base = Part(box, 0.08, 0.4, 0.84, 0.56);
    Outlined(painter, QColor(180, 40, 40));
    painter.drawRoundedRect(base, 6, 6);
    painter.drawRoundedRect(Part(box, 0.02, 0.14, 0.96, 0.2), 8, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSolidWhite);
    // A 3 by 3 keypad: columns step 0.16 and rows 0.24 of the base, so keys start from (0.28, 0.2)
    // up to (0.6, 0.68).
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            painter.drawEllipse(Part(base, 0.28 + col * 0.16, 0.2 + row * 0.24, 0.1, 0.14));
}

void DrawFlashDrive(QPainter& painter, const QRectF& box, int hue) {
    Outlined(painter, kSteel);
    painter.drawRect(Part(box, 0.38, 0.02, 0.24, 0.26));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDark);
    painter.drawRect(Part(box, 0.43, 0.1, 0.05, 0.06));
    painter.drawRect(Part(box, 0.52, 0.1, 0.05, 0.06));
    // A hue of 0 gives a dark body instead of a red one; entry 19, with hue 270, gets a coloured
    // body.
    Outlined(painter, hue ? Hued(hue, 150, 200) : kDark);
    painter.drawRoundedRect(Part(box, 0.32, 0.26, 0.36, 0.72), 5, 5);
}

void DrawPrize(QPainter& painter, const QRectF& art, const PrizeLook& prize) {
    // Cooker, Microwave, Phone, Kettle and Telephone are drawn in fixed colours and get no hue.
    switch (prize.kind) {
    case Prize::Card:
        return DrawCard(painter, art, prize.hue);
    case Prize::Cooker:
        return DrawCooker(painter, art);
    case Prize::Microwave:
        return DrawMicrowave(painter, art);
    case Prize::Tablet:
        return DrawTablet(painter, art, prize.hue);
    case Prize::Television:
        return DrawTelevision(painter, art, prize.hue);
    case Prize::Phone:
        return DrawPhone(painter, art);
    case Prize::Snack:
        return DrawSnack(painter, art, prize.hue);
    case Prize::Gift:
        return DrawGift(painter, art, prize.hue);
    case Prize::Thermos:
        return DrawThermos(painter, art, prize.hue);
    case Prize::Kettle:
        return DrawKettle(painter, art);
    case Prize::Telephone:
        return DrawTelephone(painter, art);
    case Prize::FlashDrive:
        return DrawFlashDrive(painter, art, prize.hue);
    }
}

const PrizeLook& LookOf(int index) {
    // Wraps the index into the table, so index 23 draws entry 3.
    return kPrizes[static_cast<size_t>(index) % kPrizes.size()];
}

} // namespace

QString PrizeItemCaption(int index) {
    return QString::fromUtf8(LookOf(index).caption);
}

QImage PaintPrizeItem(const PictureSpec& desc) {
    Canvas canvas(desc.size, QColor(250, 244, 228));
    QPainter& painter = canvas.painter;
    const QRectF box = Bounds(desc.size);
    painter.setPen(QPen(QColor(200, 170, 110), 2));
    painter.setBrush(Qt::NoBrush);
    // The frame is inset by 1 pixel so its 2-pixel pen stays inside the image.
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 8, 8);
    // The art box is inset 18 pixels at the sides, 8 at the top and 32 at the bottom, leaving the
    // bottom strip for the caption.
    DrawPrize(painter, box.adjusted(18, 8, -18, -32), LookOf(desc.index));
    const QString caption = PrizeItemCaption(desc.index);
    // The caption line starts 28 pixels above the bottom and is 22 high, inside the 32-pixel strip
    // the art box leaves free.
    const QRectF line(6, box.height() - 28, box.width() - 12, 22);
    DrawOutlinedText(painter, line, caption, FittedFont(caption, line, 16), QColor(110, 60, 10),
                     QColor(), 0);
    return canvas.take();
}

} // namespace corvana::resgen

/*
 * Paints playing-card images from a picture spec. PaintCard decodes the spec's id into a CardFace
 * using one of two numbering schemes, and PaintFace draws that face on a canvas of the requested
 * size. Number and court cards get a white body, a centre motif and a corner index drawn twice,
 * the second time through a half-turn. Jokers get their own layout, and the back goes to
 * DrawCardBack. Every measurement is a fraction of the card's width or height, so one routine
 * serves every card size.
 */
#include "card_art.h"

#include "art_style.h"
#include "controls/kit/narrow_font.h"

#include <QPainter>

namespace corvana::resgen {
namespace {

constexpr int kJack = 11;
constexpr int kQueen = 12;
constexpr int kKing = 13;

enum class Face { Rank, SmallJoker, BigJoker, Back };

struct CardFace {
    Face face = Face::Rank;
    int suit = 0;
    int rank = 1; // 1 ace, 2 the two, 3..13
};

// Large-card ids pack one suit per block of 16: suit = id / 16 and position = id % 16. Positions
// up to 13 are the rank itself, while 14 and 15 wrap to 1 and 2, so id 46 gives suit 2, rank 1
// (ace). Ids 16, 17 and 18 are tested first because the general rule would read 16 as suit 1,
// position 0.
CardFace LargeCardFace(int id) {
    const int face = id % 16;
    if (id == 16)
        return {Face::SmallJoker};
    if (id == 17)
        return {Face::BigJoker};
    if (id == 18)
        return {Face::Back};
    return {Face::Rank, id / 16, face <= kKing ? face : face - kKing};
}

// Small-card ids start at 301, in blocks of 13 per suit: id 315 gives k = 14, suit 1, rank 2. Ids
// 353 and 354 are taken out first, since the arithmetic would read them as a fifth suit. This
// numbering has no back.
CardFace SmallCardFace(int id) {
    if (id == 353)
        return {Face::SmallJoker};
    if (id == 354)
        return {Face::BigJoker};
    const int k = id - 301;
    return {Face::Rank, k / 13, k % 13 + 1};
}

QString RankText(int rank) {
    switch (rank) {
    case 1:
        return QStringLiteral("A");
    case kJack:
        return QStringLiteral("J");
    case kQueen:
        return QStringLiteral("Q");
    case kKing:
        return QStringLiteral("K");
    default:
        return QString::number(rank);
    }
}

QFont RankFont(qreal pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(true);
    return font;
}

// The 1-pixel outline is inset half a pixel on every side so the stroke stays inside the image
// rather than being cut by its edge.
void DrawCardBody(QPainter& painter, const QRectF& box) {
    painter.setPen(QPen(QColor(90, 90, 100), 1));
    painter.setBrush(kSolidWhite);
    const qreal radius = box.width() * 0.08;
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// The table lays a row of cards 0.22 of a card's width apart, so only that strip of a card's
// left edge shows under the next one.
constexpr qreal kShownStrip = 0.22;

// Rank above suit in the top-left corner; the painter is rotated for the opposite corner. The
// rank stays within the strip a row leaves in sight: a wide one ("10") is narrowed to fit.
void DrawCorner(QPainter& painter, const QSizeF& card, const CardFace& face) {
    const QColor colour = SuitColour(face.suit);
    // For a card 100 pixels wide, the rank box starts at x = 3 and is 22 - 3 - 1 = 18 pixels wide,
    // so it ends one pixel inside the visible strip.
    const qreal left = card.width() * 0.03;
    const QRectF rankBox(left, card.height() * 0.02, card.width() * kShownStrip - left - 1,
                         card.height() * 0.2);
    const QString text = RankText(face.rank);
    QFont font = RankFont(card.height() * 0.19);
    NarrowToFit(font, text, static_cast<int>(rankBox.width()));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rankBox, Qt::AlignCenter, text);
    const qreal pip = card.width() * 0.17;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(
        SuitPath(face.suit, QRectF(rankBox.center().x() - pip / 2,
                                   rankBox.bottom() + card.height() * 0.01, pip, pip * 1.1)));
}

// kCourtTints is indexed by rank - kJack, so only ranks 11 to 13 may reach here (J, Q and K give
// 0, 1 and 2). DrawCentre guarantees this, because neither decoder yields a rank above 13.
void DrawCourtPanel(QPainter& painter, const QRectF& panel, const CardFace& face) {
    static const QColor kCourtTints[] = {QColor(215, 230, 250), QColor(235, 220, 245),
                                         QColor(250, 232, 190)};
    painter.setPen(QPen(SuitColour(face.suit), 1.2));
    painter.setBrush(kCourtTints[face.rank - kJack]);
    painter.drawRoundedRect(panel, 3, 3);
    const QRectF letter(panel.x(), panel.y() + panel.height() * 0.04, panel.width(),
                        panel.height() * 0.56);
    painter.setFont(RankFont(panel.height() * 0.5));
    painter.setPen(SuitColour(face.suit));
    painter.drawText(letter, Qt::AlignCenter, RankText(face.rank));
    const qreal pip = panel.width() * 0.36;
    painter.setPen(Qt::NoPen);
    painter.setBrush(SuitColour(face.suit));
    painter.drawPath(SuitPath(face.suit, QRectF(panel.center().x() - pip / 2,
                                                panel.bottom() - pip * 1.25, pip, pip * 1.1)));
}

void DrawCentre(QPainter& painter, const QSizeF& card, const CardFace& face) {
    // Clear of both corner indexes.
    const QRectF centre(card.width() * 0.31, card.height() * 0.17, card.width() * 0.38,
                        card.height() * 0.66);
    if (face.rank >= kJack) {
        DrawCourtPanel(painter, centre, face);
        return;
    }
    // The ace's lone pip is half the card's width, against 0.4 for other ranks. The pip box is 1.1
    // times as tall as it is wide and centred on the centre area.
    const qreal size = card.width() * (face.rank == 1 ? 0.5 : 0.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SuitColour(face.suit));
    painter.drawPath(
        SuitPath(face.suit, QRectF(centre.center().x() - size / 2,
                                   centre.center().y() - size * 0.55, size, size * 1.1)));
}

// The big joker uses red with a gold star, and the small joker black with a grey star.
void DrawJoker(QPainter& painter, const QSizeF& card, bool big) {
    const QColor colour = big ? kCardRed : kCardBlack;
    // "JOKER" read downwards in the corner.
    QFont letters = RankFont(card.height() * 0.095);
    painter.setFont(letters);
    painter.setPen(colour);
    const QString word = QStringLiteral("JOKER");
    const qreal step = card.height() * 0.095;
    for (int i = 0; i < word.size(); ++i)
        painter.drawText(
            QRectF(card.width() * 0.03, card.height() * 0.03 + i * step, card.width() * 0.16, step),
            Qt::AlignCenter, word.mid(i, 1));
    const QPointF centre(card.width() * 0.58, card.height() * 0.42);
    const qreal outer = card.width() * 0.3;
    QPainterPath star;
    // Ten vertices alternate between the outer radius and 0.45 of it. They start straight up at
    // -90 degrees and step 36 degrees each, which gives a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? outer : outer * 0.45;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF p(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        i == 0 ? star.moveTo(p) : star.lineTo(p);
    }
    star.closeSubpath();
    painter.setPen(QPen(colour, 1.2));
    painter.setBrush(big ? QColor(250, 200, 60) : QColor(170, 170, 180));
    painter.drawPath(star);
    const QRectF textBox(card.width() * 0.22, card.height() * 0.66, card.width() * 0.72,
                         card.height() * 0.24);
    const QString title = big ? QStringLiteral("大王") : QStringLiteral("小王");
    DrawOutlinedText(painter, textBox, title, FittedFont(title, textBox, card.height() * 0.2),
                     colour, kSolidWhite, 0);
}

QImage PaintFace(const QSize& size, const CardFace& face) {
    Canvas canvas(size);
    QPainter& painter = canvas.painter;
    const QRectF box(QPointF(0, 0), QSizeF(size));
    // The back is drawn entirely by DrawCardBack, with no white body underneath.
    if (face.face == Face::Back) {
        DrawCardBack(painter, box);
        return canvas.take();
    }
    DrawCardBody(painter, box);
    if (face.face != Face::Rank) {
        DrawJoker(painter, box.size(), face.face == Face::BigJoker);
        return canvas.take();
    }
    DrawCorner(painter, box.size(), face);
    DrawCentre(painter, box.size(), face);
    // Corners and centre are drawn first, in upright coordinates. Translating to the bottom-right
    // corner and turning 180 degrees then makes the same DrawCorner call land upside down in the
    // opposite corner. Anything drawn after this point would be rotated too.
    painter.translate(box.width(), box.height());
    painter.rotate(180);
    DrawCorner(painter, box.size(), face);
    return canvas.take();
}

} // namespace

// Any art other than Art::LargeCard is decoded with the small-card numbering.
QImage PaintCard(const PictureSpec& desc) {
    const CardFace face =
        desc.art == Art::LargeCard ? LargeCardFace(desc.id) : SmallCardFace(desc.id);
    return PaintFace(desc.size, face);
}

} // namespace corvana::resgen

/*
 * Draws small square goods pictures and encodes each as a one-frame GIF through the program's GIF
 * writer. GoodsPictureGif folds any kind number, negative ones included, into one of four looks.
 * The same folded index picks the shape that DrawShape paints with that look's rim pen and shape
 * brush. The drawing is then reduced to a four-colour palette that also serves as the GIF's global
 * colour table, so pixel indices and table agree. StandInGoodsPictures pairs three such pictures
 * with file names.
 */
#include "support/table_server/goods_pictures.h"

#include "controls/gif/gif_writer.h"

#include <QImage>
#include <QPainter>

namespace corvana::test {
namespace {

// One colour scheme: the background fill, the brush inside the shape and the pen of its outline.
struct Look {
    QRgb back;
    QRgb shape;
    QRgb rim;
};
constexpr Look kLooks[] = {
    {qRgb(40, 90, 40), qRgb(230, 60, 90), qRgb(255, 230, 120)},
    {qRgb(60, 40, 20), qRgb(240, 190, 40), qRgb(150, 100, 20)},
    {qRgb(20, 50, 100), qRgb(200, 200, 210), qRgb(250, 250, 250)},
    {qRgb(90, 20, 20), qRgb(250, 240, 200), qRgb(200, 40, 40)},
};
constexpr int kLookCount = static_cast<int>(std::size(kLooks));

// Coordinates are fixed for a side of 48: the flower's centre ellipse spans 18 to 30 around the
// midpoint 24, and the cup's parts stack from 8 down to 41.
void DrawShape(QPainter& painter, int shape) {
    const int side = kGoodsPictureSide;
    switch (shape) {
    case 0: // a flower: five petals round a centre
        // Each petal is drawn in a frame moved to the centre and turned 72 degrees further per
        // petal, five making a full turn; save and restore keep the turns from piling up.
        for (int petal = 0; petal < 5; ++petal) {
            painter.save();
            painter.translate(side / 2.0, side / 2.0);
            painter.rotate(72.0 * petal);
            painter.drawEllipse(QRectF(-6, -20, 12, 16));
            painter.restore();
        }
        painter.drawEllipse(QRectF(18, 18, 12, 12));
        break;
    case 1: // a coin
        painter.drawEllipse(QRectF(6, 6, side - 12, side - 12));
        painter.drawEllipse(QRectF(15, 15, side - 30, side - 30));
        break;
    case 2: // a cup on a foot
        painter.drawRect(QRectF(12, 8, 24, 20));
        painter.drawRect(QRectF(21, 28, 6, 8));
        painter.drawRect(QRectF(14, 36, 20, 5));
        break;
    default: // a ticket
        painter.drawRect(QRectF(4, 14, side - 8, 20));
        painter.drawLine(QPointF(16, 14), QPointF(16, 34));
        break;
    }
}

} // namespace

QByteArray GoodsPictureGif(int kind) {
    // The double modulo also maps negative kinds: kind -1 gives (-1 % 4 + 4) % 4 = 3, the fourth
    // look and the ticket shape.
    const Look& look = kLooks[((kind % kLookCount) + kLookCount) % kLookCount];
    QImage drawing(kGoodsPictureSide, kGoodsPictureSide, QImage::Format_ARGB32);
    drawing.fill(look.back);
    {
        QPainter painter(&drawing);
        painter.setPen(QPen(QColor(look.rim), 2));
        painter.setBrush(QColor(look.shape));
        DrawShape(painter, ((kind % kLookCount) + kLookCount) % kLookCount);
    }
    // The palette is exactly the three drawn colours plus black; threshold dithering maps
    // antialiased edge pixels to the nearest entry instead of mixing patterns.
    const QList<QRgb> colours{look.back, look.shape, look.rim, qRgb(0, 0, 0)};
    GifWriterFrame frame{
        .image = drawing.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither)};
    return WriteGif({.width = kGoodsPictureSide,
                     .height = kGoodsPictureSide,
                     .globalColourTable = colours,
                     .loopCount = -1},
                    {frame});
}

std::vector<GoodsPicture> StandInGoodsPictures() {
    return {{QStringLiteral("coins"), GoodsPictureGif(1)},
            {QStringLiteral("chip"), GoodsPictureGif(3)},
            {QStringLiteral("jade"), GoodsPictureGif(0)}};
}

} // namespace corvana::test

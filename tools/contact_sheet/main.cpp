// Renders every embedded picture onto one sheet, through the program's own loader, so that the
// whole set can be checked by eye: transparent parts show the table green behind them, the
// animated pictures show a strip of their frames.
#include "controls/pictures/picture_resources.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <cstdio>

namespace {

// Sheet width is fixed; tiles wrap before crossing the right-hand gap.
constexpr int kSheetWidth = 1900;
constexpr int kGap = 6;
constexpr int kLabelHeight = 14;
// Every id from 0 to this value inclusive is tried for both picture types.
constexpr int kLargestId = 1200;
constexpr int kStripFrames = 8;
// A single-frame APNG whose longer side exceeds this is scaled to fit a square of this side,
// keeping its proportions.
constexpr int kLargestSheetSide = 420;

struct Tile {
    QString label;
    QImage image;
};

// Reads frames until the reader returns a null image, so undecodable bytes give an empty list; the
// bytes are taken by value because QBuffer needs a non-const array that lives as long as the
// reader.
QList<QImage> Frames(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    QList<QImage> frames;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        frames.append(frame);
    return frames;
}

// A few frames spread over the animation, side by side.
QImage Strip(const QList<QImage>& frames) {
    // Only called with more than one frame, so first() has an element; every frame is drawn as if
    // sized like the first.
    const int shown = std::min<int>(kStripFrames, static_cast<int>(frames.size()));
    const QSize size = frames.first().size();
    // Frames are separated by 2-pixel gaps: 8 frames 30 wide give 8·30 + 2·7 = 254.
    QImage strip(size.width() * shown + 2 * (shown - 1), size.height(),
                 QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (int i = 0; i < shown; ++i)
        painter.drawImage(i * (size.width() + 2), 0,
                          frames[i * static_cast<int>(frames.size()) / shown]);
    return strip;
}

QList<Tile> CollectTiles() {
    QList<Tile> tiles;
    for (int id = 0; id <= kLargestId; ++id) {
        for (const QString& type : {QStringLiteral("GIF"), QStringLiteral("APNG")}) {
            // Empty bytes mean there is no resource of this id and type.
            const QByteArray bytes = corvana::ReadResourceBytes(static_cast<quint16>(id), type);
            if (bytes.isEmpty())
                continue;
            const QList<QImage> frames = Frames(bytes);
            // The still picture comes from the program's loader; Qt's own decoding above is used
            // only to count frames and build the strip.
            const QImage still = corvana::GetResPicture(static_cast<quint16>(id), type).toImage();
            QString label = QString::number(id);
            QImage image = still;
            if (frames.size() > 1) {
                label += QStringLiteral(" (%1 frames)").arg(frames.size());
                image = Strip(frames);
            } else if (type == QLatin1String("APNG") &&
                       std::max(image.width(), image.height()) > kLargestSheetSide) {
                label += QStringLiteral(" (scaled)");
                image = image.scaled(kLargestSheetSide, kLargestSheetSide, Qt::KeepAspectRatio,
                                     Qt::SmoothTransformation);
            }
            tiles.append({label, image});
        }
    }
    return tiles;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: contact_sheet <output.png>\n");
        return 2;
    }
    const QList<Tile> tiles = CollectTiles();
    // Flow layout: left to right, a new row when the next tile does not fit.
    QList<QPoint> positions;
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    for (const Tile& tile : tiles) {
        // Tiles count at least 40 wide so that a narrow picture leaves room for its label.
        const int width = std::max(tile.image.width(), 40);
        // Wraps only when the row already holds a tile, so a tile wider than the sheet sits alone
        // on its row.
        if (x + width > kSheetWidth - kGap && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        positions.append(QPoint(x, y));
        x += width + kGap;
        // A row is as tall as its tallest picture plus the label strip.
        rowHeight = std::max(rowHeight, tile.image.height() + kLabelHeight);
    }
    // The height follows from the last row; the opaque green fill shows through every transparent
    // part of the pictures.
    QImage sheet(kSheetWidth, y + rowHeight + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(34, 96, 62));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(QColor(250, 250, 200));
    for (int i = 0; i < tiles.size(); ++i) {
        painter.drawImage(positions[i], tiles[i].image);
        // The label's baseline is 11 pixels under the picture, inside the 14-pixel strip, matching
        // the 11-pixel font.
        painter.drawText(QPoint(positions[i].x(), positions[i].y() + tiles[i].image.height() + 11),
                         tiles[i].label);
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "contact_sheet: could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("%lld pictures on %dx%d\n", static_cast<long long>(tiles.size()), sheet.width(),
                sheet.height());
    return 0;
}

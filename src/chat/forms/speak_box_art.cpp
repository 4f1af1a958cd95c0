#include "chat/forms/speak_box_art.h"

#include "controls/bubble_outline.h"

#include <QPainter>
#include <array>

namespace corvana {
namespace {

struct SeatBubble {
    QSize size;
    BubbleTail tail;
};

constexpr std::array<SeatBubble, kSpeakBoxSeats> kSeatBubbles{{
    {{174, 92}, BubbleTail::Bottom},
    {{198, 92}, BubbleTail::Left},
    {{208, 104}, BubbleTail::Top},
    {{208, 104}, BubbleTail::Right},
}};

const QColor kFill(255, 250, 226);
const QColor kOutline(90, 70, 40);

// Pixels the bubble covers less than half are background; the others are laid on the outline's
// colour, so the smoothed edge darkens into the outline instead of into the key colour.
QImage OnKeyColour(const QImage& bubble) {
    QImage picture(bubble.size(), QImage::Format_RGB32);
    picture.fill(kOutline);
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, bubble);
    }
    const QRgb key = kSpeakBoxKey.rgb();
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const auto* cover = reinterpret_cast<const QRgb*>(bubble.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(cover[x]) < 128)
                row[x] = key;
        }
    }
    return picture;
}

} // namespace

QImage SpeakBoxArt(int seat) {
    const SeatBubble& design = kSeatBubbles.at(static_cast<size_t>(seat));
    QImage bubble(design.size, QImage::Format_ARGB32_Premultiplied);
    bubble.fill(Qt::transparent);
    {
        QPainter painter(&bubble);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kOutline, 2));
        painter.setBrush(kFill);
        painter.drawPath(BubbleOutline(QRectF(QPointF(0, 0), QSizeF(design.size)), design.tail,
                                       BubbleBody::Rounded));
    }
    return OnKeyColour(bubble);
}

} // namespace corvana

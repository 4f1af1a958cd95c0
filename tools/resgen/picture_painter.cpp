#include "picture_painter.h"

#include "button_art.h"
#include "card_art.h"
#include "controls/gif/gif_writer.h"
#include "emoticon_art.h"
#include "gif_palette.h"
#include "mark_art.h"
#include "sheet_art.h"
#include "shop_art.h"
#include "table_art.h"

#include <QBuffer>
#include <QPainter>

namespace corvana::resgen {
namespace {

// JPEG has no transparency; what is see-through sits on the panel colour behind it.
const QColor kJpegBackdrop(38, 62, 52);

QByteArray EncodeStillGif(const QImage& image) {
    const GifPalette palette = BuildPalette({image});
    GifWriterOptions options;
    options.width = image.width();
    options.height = image.height();
    options.globalColourTable = palette.colours;
    options.loopCount = -1;
    GifWriterFrame frame;
    frame.image = ToIndexed(image, palette);
    frame.delayCs = 0;
    frame.transparentIndex = palette.transparentIndex;
    return WriteGif(options, {frame});
}

QByteArray Save(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, format == QByteArrayView("JPG") ? 92 : -1))
        return {};
    return bytes;
}

QImage OnBackdrop(const QImage& image) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(kJpegBackdrop);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

} // namespace

QImage PaintPicture(const PictureSpec& spec) {
    switch (spec.art) {
    case Art::LargeCard:
    case Art::SmallCard:
        return PaintCard(spec);
    case Art::Button:
        return PaintButton(spec);
    case Art::CutoutButton:
        return PaintCutoutButton(spec);
    case Art::Glyph:
        return PaintGlyph(spec);
    case Art::Bubble:
        return PaintBubble(spec);
    case Art::Head:
        return PaintHead(spec);
    case Art::CardStack:
        return PaintCardStack(spec);
    case Art::SeatHand:
        return PaintSeatHand(spec);
    case Art::Mark:
        return PaintMark(spec);
    case Art::Stamp:
        return PaintStamp(spec);
    case Art::Badge:
        return PaintBadge(spec);
    case Art::PrizeItem:
        return PaintPrizeItem(spec);
    case Art::MembershipPanel:
        return PaintMembershipPanel(spec);
    case Art::MatchRow:
        return PaintMatchRow(spec);
    case Art::Pager:
        return PaintPager(spec);
    case Art::StakeItem:
        return PaintStakeItem(spec);
    case Art::TableIcon:
        return PaintTableIcon(spec);
    case Art::PrizeDigits:
    case Art::JadeDigits:
        return PaintDigitSheet(spec);
    case Art::PrizeBanner:
        return PaintPrizeBanner(spec);
    case Art::JadeFinish:
        return PaintJadeFinish(spec);
    case Art::JadeFrame:
        return PaintJadeFrame(spec);
    case Art::Emoticon: // animated: see EncodePicture
    case Art::Placeholder:
        break;
    }
    return PaintPlaceholder(spec);
}

QByteArray EncodePicture(const PictureSpec& spec) {
    switch (spec.format) {
    case PictureFormat::AnimatedGif: {
        const std::optional<GifPlan> plan = PlanEmoticon(spec.id - 667);
        return plan ? WriteGif(plan->options, plan->frames) : QByteArray();
    }
    case PictureFormat::Gif:
        return EncodeStillGif(PaintPicture(spec));
    case PictureFormat::Jpeg:
        return Save(OnBackdrop(PaintPicture(spec)), "JPG");
    case PictureFormat::Png:
        return Save(PaintPicture(spec).convertToFormat(QImage::Format_ARGB32), "PNG");
    }
    return {};
}

} // namespace corvana::resgen

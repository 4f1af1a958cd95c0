/*
 * Turns a PictureSpec into file bytes. PaintPicture picks a painter by the spec's art alone.
 * EncodePicture picks the encoder by the spec's format. Still GIFs are quantised to a palette
 * built from that one image, JPEGs are first flattened onto kJpegBackdrop, and PNGs are saved as
 * ARGB32. Animated GIFs never pass through PaintPicture; they are planned frame by frame from the
 * emoticon number. A failed save or a missing emoticon plan gives an empty byte array.
 */
#include "picture_painter.h"

#include "button_art.h"
#include "card_art.h"
#include "controls/gif/gif_writer.h"
#include "emoticon_art.h"
#include "exchange_prize_art.h"
#include "gif_palette.h"
#include "mark_art.h"
#include "match_panel_art.h"
#include "prize_ranking_art.h"
#include "purchase_panel_art.h"
#include "sheet_art.h"
#include "shop_art.h"
#include "stake_information_art.h"
#include "table_art.h"

#include <QBuffer>
#include <QPainter>

namespace corvana::resgen {
namespace {

// JPEG has no transparency; what is see-through sits on the panel colour behind it.
const QColor kJpegBackdrop(38, 62, 52);

// The palette is built from this image only, and its transparent slot marks the see-through
// pixels. One frame with a zero delay makes a still picture.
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

// Writes into an in-memory buffer rather than a file. A failed save returns an empty array instead
// of whatever bytes were written before the failure.
QByteArray Save(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format text is compared by content, so only the exact upper-case "JPG" gets quality 92;
    // every other format gets -1, Qt's default quality.
    if (!image.save(&buffer, format, format == QByteArrayView("JPG") ? 92 : -1))
        return {};
    return bytes;
}

// The image is drawn with the painter's default source-over mode, so half-transparent edges blend
// into the panel colour before the alpha channel is dropped by the RGB32 target.
QImage OnBackdrop(const QImage& image) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(kJpegBackdrop);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

} // namespace

// Cards large and small share one painter, as do the two digit sheets. Each painter reads the rest
// of the spec itself.
QImage PaintPicture(const PictureSpec& desc) {
    switch (desc.art) {
    case Art::LargeCard:
    case Art::SmallCard:
        return PaintCard(desc);
    case Art::Button:
        return PaintButton(desc);
    case Art::CutoutButton:
        return PaintCutoutButton(desc);
    case Art::Glyph:
        return PaintGlyph(desc);
    case Art::Bubble:
        return PaintBubble(desc);
    case Art::Head:
        return PaintHead(desc);
    case Art::CardStack:
        return PaintCardStack(desc);
    case Art::SeatHand:
        return PaintSeatHand(desc);
    case Art::Mark:
        return PaintMark(desc);
    case Art::Stamp:
        return PaintStamp(desc);
    case Art::Badge:
        return PaintBadge(desc);
    case Art::PrizeItem:
        return PaintPrizeItem(desc);
    case Art::MembershipPanel:
        return PaintMembershipPanel(desc);
    case Art::MatchRow:
        return PaintMatchRow(desc);
    case Art::MatchPanel:
        return PaintMatchPanel(desc);
    case Art::MatchCard:
        return PaintMatchCard(desc);
    case Art::PurchasePanel:
        return PaintPurchasePanel(desc);
    case Art::StakeInformation:
        return PaintStakeInformation(desc);
    case Art::PrizeRanking:
        return PaintPrizeRanking(desc);
    case Art::Pager:
        return PaintPager(desc);
    case Art::StakeItem:
        return PaintStakeItem(desc);
    case Art::TableIcon:
        return PaintTableIcon(desc);
    case Art::PrizeDigits:
    case Art::JadeDigits:
        return PaintDigitSheet(desc);
    case Art::PrizeBanner:
        return PaintPrizeBanner(desc);
    case Art::JadeFinish:
        return PaintJadeFinish(desc);
    case Art::JadeFrame:
        return PaintJadeFrame(desc);
    case Art::Emoticon: // animated: see EncodePicture
    case Art::Placeholder:
        break;
    }
    // Emoticon and Placeholder both end up here, and so would any Art value outside the listed
    // enumerators.
    return PaintPlaceholder(desc);
}

QByteArray EncodePicture(const PictureSpec& desc) {
    switch (desc.format) {
    case PictureFormat::AnimatedGif: {
        // The emoticon rows run from 668 to 685, so id 668 asks for plan 1 and id 685 for plan 18.
        const std::optional<GifPlan> plan = PlanEmoticon(desc.id - 667);
        // An id with no plan gives an empty array, the same signal as a failed save.
        return plan ? WriteGif(plan->options, plan->frames) : QByteArray();
    }
    case PictureFormat::Gif:
        return EncodeStillGif(PaintPicture(desc));
    case PictureFormat::Jpeg:
        return Save(OnBackdrop(PaintPicture(desc)), "JPG");
    case PictureFormat::Png:
        // Converting first makes the saved PNG carry an alpha channel whatever pixel format the
        // painter returned.
        return Save(PaintPicture(desc).convertToFormat(QImage::Format_ARGB32), "PNG");
    }
    // Only reached for a PictureFormat value outside the four listed.
    return {};
}

} // namespace corvana::resgen

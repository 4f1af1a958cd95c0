/*
 * Builds a GIF colour table from a set of images and converts images to 8-bit indexed form against
 * it. BuildPalette counts every opaque, non-white colour across all images. If the distinct
 * colours fit in the room left after the white and transparent slots, they are kept exactly.
 * Otherwise MedianCut splits them into boxes, and each box's count-weighted mean becomes one
 * colour. ToIndexed maps each pixel to its nearest table colour, but never maps an ordinary colour
 * onto the white or transparent slot.
 */
#include "gif_palette.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace corvana::resgen {
namespace {

constexpr int kMaxColours = 256;
constexpr QRgb kPureWhite = 0xFFFFFFFF;

// One distinct colour of the histogram with the number of pixels that had it.
struct Entry {
    QRgb colour;
    qint64 count;
};

using Box = std::vector<Entry>;

// Channel 0 is red, 1 green and any other value blue.
int Channel(QRgb colour, int channel) {
    switch (channel) {
    case 0:
        return qRed(colour);
    case 1:
        return qGreen(colour);
    default:
        return qBlue(colour);
    }
}

// An alpha below 128 counts as transparent.
bool Opaque(QRgb pixel) {
    return qAlpha(pixel) >= 128;
}

QRgb Solid(QRgb pixel) {
    return qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The widest channel of the box and its range.
std::pair<int, int> WidestChannel(const Box& box) {
    // Starting at range -1 makes channel 0 win when every range is 0; a later channel replaces it
    // only with a strictly larger range.
    std::pair<int, int> best{0, -1};
    for (int channel = 0; channel < 3; ++channel) {
        const auto [low, high] =
            std::minmax_element(box.begin(), box.end(), [&](const Entry& a, const Entry& b) {
                return Channel(a.colour, channel) < Channel(b.colour, channel);
            });
        const int range = Channel(high->colour, channel) - Channel(low->colour, channel);
        if (range > best.second)
            best = {channel, range};
    }
    return best;
}

QRgb Mean(const Box& box) {
    // Sums are weighted by pixel count and divided with truncation: 3 pixels at red 10 and 1 at
    // red 20 give (30 + 20) / 4 = 12.
    std::array<qint64, 3> sum{};
    qint64 total = 0;
    for (const Entry& entry : box) {
        for (int channel = 0; channel < 3; ++channel)
            sum[static_cast<std::size_t>(channel)] += Channel(entry.colour, channel) * entry.count;
        total += entry.count;
    }
    return qRgb(static_cast<int>(sum[0] / total), static_cast<int>(sum[1] / total),
                static_cast<int>(sum[2] / total));
}

std::vector<Box> MedianCut(Box all, int wanted) {
    std::vector<Box> boxes;
    boxes.push_back(std::move(all));
    // Each round splits the box with the widest range. Boxes of one entry, or with all colours
    // equal, are never picked, so fewer boxes than wanted come back when nothing can be split.
    while (static_cast<int>(boxes.size()) < wanted) {
        int pick = -1;
        int pickRange = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].size() < 2)
                continue;
            const int range = WidestChannel(boxes[i]).second;
            if (range > pickRange) {
                pick = static_cast<int>(i);
                pickRange = range;
            }
        }
        if (pick < 0)
            break;
        Box& box = boxes[static_cast<std::size_t>(pick)];
        const int channel = WidestChannel(box).first;
        std::sort(box.begin(), box.end(), [&](const Entry& a, const Entry& b) {
            return Channel(a.colour, channel) < Channel(b.colour, channel);
        });
        qint64 total = 0;
        for (const Entry& entry : box)
            total += entry.count;
        qint64 running = 0;
        // The split is the first point where the lower part holds at least half the pixels, kept
        // between 1 and size minus 1 so both halves are non-empty; counts 5, 1, 1, 1 split after
        // the first entry.
        std::size_t split = 1;
        for (; split < box.size() - 1; ++split) {
            running += box[split - 1].count;
            if (running * 2 >= total)
                break;
        }
        Box upper(box.begin() + static_cast<std::ptrdiff_t>(split), box.end());
        box.resize(split);
        boxes.push_back(std::move(upper));
    }
    return boxes;
}

int Distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // Squared differences weighted 2, 4 and 3, so green counts most; a difference of 1 in every
    // channel gives 9.
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

} // namespace

GifPalette BuildPalette(const QList<QImage>& images, bool reserveTransparent) {
    QHash<QRgb, qint64> histogram;
    bool white = false;
    for (const QImage& source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (!Opaque(line[x])) {
                    // Any transparent pixel forces a transparent slot even when the caller did not
                    // ask for one.
                    reserveTransparent = true;
                } else if (Solid(line[x]) == kPureWhite) {
                    white = true;
                } else {
                    ++histogram[Solid(line[x])];
                }
            }
        }
    }
    // The distinct colours get what is left of 256 after the reserved slots, e.g. 254 when both
    // white and transparent are needed.
    const int room = kMaxColours - (reserveTransparent ? 1 : 0) - (white ? 1 : 0);
    GifPalette palette;
    if (histogram.size() <= room) {
        for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
            palette.colours.append(it.key());
        // Exact colours are sorted so the table does not depend on hash order.
        std::sort(palette.colours.begin(), palette.colours.end());
    } else {
        Box all;
        for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
            all.push_back({it.key(), it.value()});
        for (const Box& box : MedianCut(std::move(all), room))
            palette.colours.append(Mean(box));
    }
    // A mean may land on pure white; nudge it so only true white is white.
    for (QRgb& colour : palette.colours)
        if (colour == kPureWhite)
            colour = qRgb(254, 254, 254);
    // White goes after the other colours and the transparent slot comes last, so the table stays
    // within 256 entries.
    if (white)
        palette.colours.append(kPureWhite);
    if (reserveTransparent) {
        palette.transparentIndex = static_cast<int>(palette.colours.size());
        palette.colours.append(qRgb(0, 0, 0));
    }
    // Images with no pixels still yield a one-entry table.
    if (palette.colours.isEmpty())
        palette.colours.append(qRgb(0, 0, 0));
    return palette;
}

QImage ToIndexed(const QImage& source, const GifPalette& palette) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette.colours);
    // This is -1 when the palette lacks pure white; white pixels are then matched like any other
    // colour.
    const int white = static_cast<int>(palette.colours.indexOf(kPureWhite));
    QHash<QRgb, uchar> nearest;
    // Results are cached per colour, so the linear scan runs once for each distinct colour.
    auto lookup = [&](QRgb colour) -> uchar {
        if (colour == kPureWhite && white >= 0)
            return static_cast<uchar>(white);
        const auto found = nearest.constFind(colour);
        if (found != nearest.cend())
            return *found;
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (int i = 0; i < palette.colours.size(); ++i) {
            if (i == white || i == palette.transparentIndex)
                continue;
            const int distance = Distance(colour, palette.colours[i]);
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        nearest.insert(colour, static_cast<uchar>(best));
        return static_cast<uchar>(best);
    };
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // Transparent pixels take the reserved slot when there is one; otherwise their RGB is
            // matched as if they were opaque.
            if (!Opaque(in[x]) && palette.transparentIndex >= 0)
                out[x] = static_cast<uchar>(palette.transparentIndex);
            else
                out[x] = lookup(Solid(in[x]));
        }
    }
    return indexed;
}

} // namespace corvana::resgen

/*
 * Paints one page of a run's ranking into a picture box and writes the page texts back through its
 * reference parameters. Places are indexed from 1 in rows, so row 0 is never drawn. The page start
 * is clamped and snapped before drawing, and the header and each row are centred in lines of the
 * layout's row height.
 */
#include "tournament/forms/rank_page_painter.h"

#include "controls/kit/vb_units.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace corvana {
namespace {

// Point sizes of the header and of the ranking rows.
constexpr int kHeaderPoints = 12;
constexpr int kRowPoints = 11;
// The rows sit a little below the middle of their line.
constexpr double kRowDrop = 3.0;

// Builds the fixed face used for every text on the page at the given size.
QFont RankFont(int points) {
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(points);
    // Plain pixels in the rank's colour, without smoothing.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// drawText takes a baseline, so the ascent is added to place the text's top at top.
void DrawTopAt(QPainter& painter, double x, double top, const QString& text) {
    painter.drawText(QPointF(x, top + painter.fontMetrics().ascent()), text);
}

} // namespace

bool DrawSortList(PictureBox& pic, const QPixmap& background, const RankPageLayout& layout,
                  const std::vector<MatchRankRow>& rows, QString& pageText, QString& pageCountText,
                  QString& pagerText, int& first) {
    // last is the highest place, since row 0 holds none; zero or one row gives a last of 0 or
    // less.
    const int last = static_cast<int>(rows.size()) - 1;
    if (last <= 0) {
        pic.setPicture(background);
        return false;
    }
    // Example: last 23 gives 2 full pages plus 1 for the 3 extra places, so 3 pages, and
    // lastPageFirst is 21.
    const int pages = last / kRanksPerPage + (last % kRanksPerPage != 0 ? 1 : 0);
    pageCountText = QString::number(pages);
    const int lastPageFirst = (pages - 1) * kRanksPerPage + 1;
    // Callers never pass a place below 1; such a place shows the first page rather than lines
    // for places that have no row and no colour.
    if (first < 1)
        first = 1;
    // With last 23, first 11 stays; first 15 (not a page start) or first 23 (not below last)
    // becomes 21.
    if (first >= last || (first - 1) % kRanksPerPage != 0)
        first = lastPageFirst;
    pageText = QString::number((first - 1) / kRanksPerPage + 1);
    pagerText = pageText + QLatin1Char('/') + pageCountText;

    // Without a background the page is drawn on a transparent picture of the control's size.
    QPixmap picture = background.isNull() ? QPixmap(pic.size()) : background.copy();
    if (background.isNull())
        picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const double col1 = layout.RankLeft;
    const double col2 = col1 + layout.RankColWidth[0];
    const double col3 = col2 + layout.RankColWidth[1];

    painter.setFont(RankFont(kHeaderPoints));
    const double lineHeight = std::round(painter.fontMetrics().height());
    // The header is centred vertically in the first line of RankRowHeight.
    const double headerTop = layout.RankTop + (layout.RankRowHeight - lineHeight) / 2;
    painter.setPen(FromVbColor(layout.RankHeaderColor));
    DrawTopAt(painter, col1, headerTop, QStringLiteral("名次"));
    DrawTopAt(painter, col2, headerTop, QStringLiteral("昵称"));
    DrawTopAt(painter, col3, headerTop, QStringLiteral("积分"));

    painter.setFont(RankFont(kRowPoints));
    // The row height is measured from a header word's bounding box at the row font, rounded to
    // whole pixels.
    const double rowHeight =
        std::round(painter.fontMetrics().boundingRect(QStringLiteral("积分")).height());
    for (int k = 0; k < kRanksPerPage; ++k) {
        const int rank = first + k;
        const double top = layout.RankTop + layout.RankRowHeight * (k + 1) +
                           (layout.RankRowHeight - rowHeight) / 2 + kRowDrop;
        // Places 1 to 3 take colours 0 to 2; every later place takes colour 3.
        const size_t colour = static_cast<size_t>(std::min(rank, 4) - 1);
        painter.setPen(FromVbColor(layout.RankColor[colour]));
        const MatchRankRow& row = rows[static_cast<size_t>(rank)];
        DrawTopAt(painter, col1, top, QString::number(rank));
        DrawTopAt(painter, col2, top, row.RankName);
        DrawTopAt(painter, col3, top, QString::number(row.RankScore));
        // The loop stops after the highest place, so the last page may hold fewer than ten lines.
        if (rank >= last)
            break;
    }
    painter.end();
    pic.setPicture(picture);
    // The pager is worth showing only when there is more than one page.
    return pages > 1;
}

} // namespace corvana

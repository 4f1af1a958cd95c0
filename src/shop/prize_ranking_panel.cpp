/*
 * Drives the prize ranking panel: it asks the server for records, merges the replies, and paints
 * the rows. bt_prizesort_Click sends a request and at once paints whatever is cached. GetPrizeSort
 * later merges the reply through InsertPrizeSort and repaints only if the panel is open.
 * DrawPrizeSort finds each row's record with RowRecord and its texts with RowTexts, and places
 * them with the column helpers. The hover and reset handlers compare the button's tag ("0" or "1")
 * so a picture loads only when the look changes.
 */
#include "shop/prize_ranking_panel.h"

#include "controls/kit/vb_units.h"
#include "controls/pictures/picture_resources.h"
#include "protocol/send_msg.h"
#include "shop/prize_ranking.h"
#include "shop/prize_sort_columns.h"
#include "state/client_state.h"
#include "state/goods_lookup.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QTimeZone>

namespace corvana {
namespace {

constexpr int kColumns = kPrizeSortColumns;
constexpr int kColouredRows = 3;
constexpr int kFontPoints = 10;
// The panel's own picture (type "FORM" of the embedded set): its title and column heads.
constexpr quint16 kPanelPicture = 6;
constexpr int kNormalPicture = 581;
constexpr int kHoverPicture = 582;
const QString kNormalTag = QStringLiteral("0");
const QString kHoverTag = QStringLiteral("1");

const PrizeSort& RowRecord(const PrizeRankingState& ranking, int row) {
    // Example: with BigPrizeCount 2, rows 8 and 9 read BigPrizes[1] and BigPrizes[2], while row 7
    // still reads prizesorts[7].
    if (row + ranking.BigPrizeCount > kPrizeSortRows)
        return ranking.BigPrizes[static_cast<size_t>(row - kPrizeSortRows + ranking.BigPrizeCount)];
    return ranking.prizesorts[static_cast<size_t>(row)];
}

std::array<QString, kColumns> RowTexts(const PrizeSort& record, const GoodsState& goods) {
    return {PrizeSortTimeText(record.Time),
            record.Text,
            record.Name,
            QString::number(record.Prize),
            GetPrizeGoodsText(goods, record),
            QString::number(record.Extra)};
}

void SendPrizeRankingRequest(NetState& net, qint32 lastId) {
    SendMatchCmd(net, BuildPrizeRankingRequestPacket(lastId));
}

} // namespace

QString PrizeSortTimeText(qint32 time) {
    // The origin and the result are both in UTC, so a time of 3600 reads "01-01 09:00".
    const QDateTime origin(QDate(1970, 1, 1), QTime(8, 0), QTimeZone::utc());
    return origin.addSecs(time).toString(QStringLiteral("MM-dd hh:mm"));
}

QString GetPrizeGoodsText(const GoodsState& goods, const PrizeSort& record) {
    QString text;
    // k runs from 0 through GoodsCount, so GoodsCount + 1 entries are read, entry 0 among them.
    for (int k = 0; k <= record.GoodsCount; ++k) {
        const qint32 id = record.GoodsIds[static_cast<size_t>(k)];
        // Id 0 is the catalogue's empty entry 0: the unused entry 0 of every record and any
        // goods of that id show nothing.
        const bool entryZero = !goods.GoodsInfo.empty() && id == goods.GoodsInfo[0].PId;
        const qint16 index = entryZero ? 0 : GoodsIndexOf(goods, id);
        if (index <= 0)
            continue;
        const GoodsEntry& entry = goods.GoodsInfo[static_cast<size_t>(index)];
        // Name, amount and unit are joined with no space between them; only a blank follows each
        // entry.
        text += entry.na + QString::number(record.GoodsAmounts[static_cast<size_t>(k)]) + entry.un +
                QLatin1Char(' ');
    }
    return text;
}

void DrawPrizeSort(PictureBox& panel, const PrizeRankingState& ranking, const GoodsState& goods,
                   const std::array<quint32, 4>& rankColours) {
    QPixmap picture = GetResPicture(kPanelPicture, u"FORM");
    if (picture.isNull()) {
        // Without the panel picture, a transparent picture of the panel's size still takes the
        // rows.
        picture = QPixmap(panel.size());
        picture.fill(Qt::transparent);
    }
    QPainter painter(&picture);
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(kFontPoints);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    constexpr std::array<double, kColumns> centres = PrizeSortColumnCentres();
    for (int row = 1; row <= kPrizeSortRows; ++row) {
        // Painting stops at the first slot of prizesorts whose id is below 1. The check reads
        // prizesorts even for rows whose texts come from BigPrizes.
        if (ranking.prizesorts[static_cast<size_t>(row)].ID < 1)
            break;
        const double top = PrizeSortRowTop(row);
        painter.setPen(
            FromVbColor(rankColours[static_cast<size_t>(std::min(row, kColouredRows + 1) - 1)]));
        const std::array<QString, kColumns> texts = RowTexts(RowRecord(ranking, row), goods);
        for (int k = 0; k < kColumns; ++k) {
            const QString& text = texts[static_cast<size_t>(k)];
            // Each text is centred on its column by taking off half its advance width. Its
            // baseline lies one ascent below the row's top.
            const double left =
                centres[static_cast<size_t>(k)] - metrics.horizontalAdvance(text) / 2.0;
            painter.drawText(QPointF(left, top + metrics.ascent()), text);
        }
    }
    painter.end();
    panel.setPicture(picture);
}

void bt_prizesort_Click(MainForm& form, ClientState& state) {
    PictureBox& panel = form.Pic_prizesort;
    if (panel.isVisible()) {
        panel.hide();
        return;
    }
    PrizeRankingState& ranking = state.prizeRanking;
    const qint32 newest = ranking.prizesorts[1].ID;
    if (ranking.PrizeFirstRequest) {
        SendPrizeRankingRequest(state.net, 0);
        ranking.PrizeFirstRequest = false;
    } else if (ranking.prizeNeedUpdate || newest == 0) {
        SendPrizeRankingRequest(state.net, newest);
    }
    // Both flags are cleared before any reply arrives, so the panel first shows the cached rows
    // and GetPrizeSort repaints it when the records come in.
    ranking.prizeNeedUpdate = false;
    DrawPrizeSort(panel, ranking, state.goods, state.tournament.rankPage.RankColor);
    panel.show();
    // Raising the panel after showing it puts it above the table's other controls.
    panel.raise();
}

void bt_prizesort_MouseMove(MainForm& form) {
    ImageControl& button = form.bt_prizesort;
    // The tag guard keeps every mouse move over the button from reloading the picture.
    if (button.Tag() == kHoverTag)
        return;
    button.setTag(kHoverTag);
    LoadGifPicture(button, kHoverPicture);
}

void ResetPrizeRankingButton(MainForm& form) {
    ImageControl& button = form.bt_prizesort;
    if (button.Tag() == kNormalTag)
        return;
    button.setTag(kNormalTag);
    LoadGifPicture(button, kNormalPicture);
}

void GetPrizeSort(MainForm& form, ClientState& state, const GamePacket& Msg) {
    const PrizeRankingMessage message = DecodePrizeRankingMessage(Msg);
    // A record set of any other kind is ignored in full, its changed mark included.
    if (message.Kind != kPrizeRankingKind)
        return;
    PrizeRankingState& ranking = state.prizeRanking;
    // The mark is only ever set here; the next click of the ranking button clears it.
    if (message.Changed)
        ranking.prizeNeedUpdate = true;
    for (const PrizeSort& record : message.Records)
        InsertPrizeSort(ranking, record);
    // A closed panel is not repainted; the next click paints it from the merged rows.
    if (form.Pic_prizesort.isVisible())
        DrawPrizeSort(form.Pic_prizesort, ranking, state.goods,
                      state.tournament.rankPage.RankColor);
}

} // namespace corvana

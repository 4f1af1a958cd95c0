// The score sheet of a hand as the player sees it, on the assembled client: shown after the hand
// and opened again from the history with 积分, every line is in view and each line starts where
// it does in the other columns and on the other showing.
#include "records/forms/records_art.h"
#include "records/forms/score_form.h"
#include "records/records_windows.h"
#include "records/settle_message.h"
#include "records/settle_table.h"
#include "rules/pai_type.h"
#include "support/table_server/settlement_records.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

struct SheetCase {
    const char* name; // a test name
    HandResult hand;
    int bombs; // pairs in the bomb log, each the own seat's mixed 5-10-K
    int lines; // of each seat's sheet
    bool fits; // in the sheet's box, which holds 27 of its lines
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.name;
}

// Seat 0 calls the card seat 2 holds.
HandResult Friends(std::array<int, 4> finishOrder, std::array<quint16, 4> cardPoints) {
    HandResult hand;
    hand.finishOrder = finishOrder;
    hand.cardPoints = cardPoints;
    hand.caller = 0;
    hand.partner = 2;
    return hand;
}

const SheetCase kCases[] = {
    {"PlainHand", Friends({0, 1, 2, 3}, {100, 20, 30, 50}), 0, 22, true},
    // The friends take both top places and every point, and three bombs were played.
    {"FullBox", Friends({0, 2, 1, 3}, {120, 0, 80, 0}), 3, 27, true},
    {"BombPastTheBox", Friends({0, 2, 1, 3}, {120, 0, 80, 0}), 4, 28, false},
};

// The table, with the settlement routed as the program routes it.
class ScoreSheet : public testing::Test, protected SettleTable {
protected:
    ScoreSheet() {
        table.dispatcher.Route(MessageHandler::Settle,
                               [this](const GamePacket& Msg) { SettleFrame(settle, Msg); });
        table.state.seats[0].SeatMask = 1;
        for (int s = 0; s < 4; ++s)
            table.state.seating.Detail[s].Coins = 100000;
    }

    void Settle(const SheetCase& c) {
        auto& log = table.state.view.BombLog;
        for (int k = 0; k < c.bombs; ++k) {
            log[static_cast<size_t>(2 * k)] = pai::kMixedFiveTenKing;
            log[static_cast<size_t>(2 * k + 1)] = 0;
        }
        log.back() = static_cast<qint16>(c.bombs);
        for (const GamePacket& record : SettlementRecords(ScoreHand(c.hand)))
            table.Receive(record);
    }

    // Shows the sheet as the after-hand sequence does.
    ScoreForm& ShowAfterHand() {
        records.ShowScore();
        QApplication::processEvents();
        return records.Score();
    }

    // 积分 twice: the sheet closes, then opens again with the latest hand from the history.
    void ReopenWithTheScoreButton() {
        for (int click = 0; click < 2; ++click) {
            ImageControl& button = table.form.AnNiu[5];
            QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
            QApplication::processEvents();
            ASSERT_EQ(records.Score().isVisible(), click == 1);
        }
    }
};

class ScoreSheetLines : public ScoreSheet, public testing::WithParamInterface<SheetCase> {};

// Row row of list box in the sheet's picture.
QRect RowRect(const ScoreForm& score, const KitListBox& box, int row) {
    return box.visualItemRect(box.item(row)).translated(box.viewport()->mapTo(&score, QPoint()));
}

// Whether a pixel is the full stroke of a text drawn in the colour ink on paper, not its soft
// edge nor the paper.
bool Stroke(QRgb pixel, QRgb ink) {
    return qGray(pixel) < (qGray(ink) + qGray(kRecordsPaper)) / 2;
}

// Where the first pixel that is not paper lies in rect of picture, counted from left; -1 for
// none.
int InkStart(const QImage& picture, const QRect& rect, int left) {
    for (int x = left; x <= rect.right(); ++x)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            if (picture.pixel(x, y) != kRecordsPaper)
                return x - left;
    return -1;
}

// How many pixel rows of rect in picture hold strokes of ink.
int StrokeRows(const QImage& picture, const QRect& rect, QRgb ink) {
    int rows = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        bool stroke = false;
        for (int x = rect.left(); x <= rect.right() && !stroke; ++x)
            stroke = Stroke(picture.pixel(x, y), ink);
        rows += stroke ? 1 : 0;
    }
    return rows;
}

// The same count for text written on its own, with room all round, as the list writes it.
int FreeStrokeRows(const QString& text, const QFont& font, QRgb ink) {
    const QFontMetrics metrics(font);
    QImage picture(metrics.horizontalAdvance(text) + 20, 3 * metrics.height(),
                   QImage::Format_RGB32);
    picture.fill(kRecordsPaper);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(QColor(ink));
    painter.drawText(QPoint(10, 2 * metrics.height()), text);
    painter.end();
    return StrokeRows(picture, picture.rect(), ink);
}

// Each seat's lines in view down to the last one, each line whole: neither cut by its row nor
// reaching into the next.
void ExpectEveryLineWhole(ScoreForm& score, const SheetCase& c, const char* when) {
    const QImage shown = score.grab().toImage();
    for (int s = 0; s < 4; ++s) {
        const KitListBox& box = score.State[s];
        ASSERT_EQ(box.count(), c.lines) << "seat " << s;
        const QRect last = box.visualItemRect(box.item(box.count() - 1));
        const bool lastInView = last.top() >= 0 && last.bottom() < box.viewport()->height();
        EXPECT_EQ(lastInView, c.fits)
            << when << ", seat " << s << ": the last line at " << last.top() << ".."
            << last.bottom() << " of a view " << box.viewport()->height() << " high";
        EXPECT_EQ(box.verticalScrollBar()->isVisible(), !c.fits) << when << ", seat " << s;
        const QRgb ink = box.palette().color(QPalette::Text).rgb();
        for (int row = 0; row < box.count(); ++row) {
            const QRect rect = RowRect(score, box, row);
            if (rect.bottom() >= box.y() + box.height())
                break;
            const QString text = box.item(row)->text();
            EXPECT_EQ(StrokeRows(shown, rect, ink), FreeStrokeRows(text, box.font(), ink))
                << when << ", seat " << s << ", line " << row << " \"" << text.toStdString()
                << "\" in the rows " << rect.top() << ".." << rect.bottom();
        }
    }
}

// Where the start line, the rule under it and the room's line of each seat start.
void ReadStarts(ScoreForm& score, std::vector<std::array<int, 3>>& starts) {
    const QImage shown = score.grab().toImage();
    for (int s = 0; s < 4; ++s) {
        const KitListBox& box = score.State[s];
        std::array<int, 3> seat{};
        for (int k = 0; k < 3; ++k)
            seat[k] = InkStart(shown, RowRect(score, box, std::array{0, 1, 3}[k]), box.x());
        starts.push_back(seat);
    }
}

TEST_P(ScoreSheetLines, EveryLineIsInViewAndWhole) {
    const SheetCase& c = GetParam();
    Settle(c);
    ExpectEveryLineWhole(ShowAfterHand(), c, "after the hand");
    ReopenWithTheScoreButton();
    ExpectEveryLineWhole(records.Score(), c, "opened again");
}

INSTANTIATE_TEST_SUITE_P(Hands, ScoreSheetLines, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SheetCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ScoreSheet, EachLineStartsAtOnePlaceInEveryColumnAfterTheHandAndOpenedAgain) {
    Settle(kCases[0]);
    std::vector<std::array<int, 3>> starts;
    ReadStarts(ShowAfterHand(), starts);
    ReopenWithTheScoreButton();
    ReadStarts(records.Score(), starts);
    for (size_t k = 1; k < starts.size(); ++k)
        EXPECT_EQ(starts[k], starts[0])
            << (k < 4 ? "after the hand" : "opened again") << ", seat " << k % 4
            << ": where its start line, the rule under it and the room's line start (0: a frame "
               "or a marked row at the column's edge), against seat 0 after the hand";
}

} // namespace
} // namespace corvana::test

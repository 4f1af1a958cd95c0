// The text of the records windows on the real forms: every colour the sheet gives reads on what
// lies behind it, the lists show whole rows and the sheet's padded names line up.
#include "records/forms/hero_form.h"
#include "records/forms/records_art.h"
#include "records/forms/score_form.h"
#include "records/forms/text_contrast.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

constexpr QRgb kWinRed = qRgb(175, 12, 24);
constexpr QRgb kZeroGreen = qRgb(0, 255, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);

struct RatioCase {
    QRgb first;
    QRgb second;
    double ratio;
};

TEST(TextContrast, MatchesTheKnownRatios) {
    for (const RatioCase& c :
         {RatioCase{kBlack, qRgb(255, 255, 255), 21.0},
          RatioCase{qRgb(255, 255, 255), kBlack, 21.0}, RatioCase{kWinRed, kWinRed, 1.0},
          RatioCase{kZeroGreen, kBlack, 15.304},
          RatioCase{qRgb(128, 128, 128), qRgb(255, 255, 255), 3.949},
          // the win red on the lists' old brown
          RatioCase{kWinRed, qRgb(150, 114, 74), 1.663}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.first << " on " << c.second);
        EXPECT_NEAR(ContrastRatio(c.first, c.second), c.ratio, 0.001);
    }
}

// What a text control shows its text on, after checking that it paints it.
QRgb BackgroundOf(QWidget& label) {
    EXPECT_TRUE(label.autoFillBackground());
    const QRgb drawn = label.grab().toImage().pixel(0, 0);
    EXPECT_EQ(drawn, label.palette().color(QPalette::Window).rgb());
    return drawn;
}

void ExpectReadable(QRgb text, QRgb background) {
    EXPECT_GE(ContrastRatio(text, background), kReadableContrast)
        << std::hex << text << " on " << background;
}

void ExpectReadableLabel(QWidget& label) {
    ExpectReadable(label.palette().color(QPalette::WindowText).rgb(), BackgroundOf(label));
}

void ExpectReadableList(const QListWidget& list) {
    ExpectReadable(list.palette().color(QPalette::Text).rgb(),
                   list.palette().color(QPalette::Base).rgb());
}

TEST(RecordsColours, EveryColourOfTheScoreSheetReads) {
    QWidget main;
    ScoreForm score(&main);
    for (int list = 4; list < 8; ++list)
        ExpectReadableList(score.State[list]); // the result lines as the sheet draws them
    for (QRgb colour : {kWinRed, kZeroGreen, kBlack}) {
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(s);
            score.SetNameColour(s, colour);
            ExpectReadableLabel(score.ID[s]);
            if (colour != kZeroGreen) { // the lists take win red or black only
                score.SetListColour(s, colour);
                ExpectReadableList(score.State[s]);
            }
        }
    }
}

TEST(RecordsColours, EveryTextOfTheRecordsTableReads) {
    QWidget main;
    HeroForm hero(&main);
    ExpectReadableList(hero.Num);
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        ExpectReadableList(hero.Grade[s]);
        ExpectReadableLabel(hero.sunScore[s]);
        ExpectReadableLabel(hero.ID[s]);
    }
}

// Filled past its height, the list's view ends at a row's bottom edge.
void ExpectWholeRows(QListWidget& list) {
    for (int k = 0; k < 40; ++k)
        list.addItem(QString::number(k));
    const int row = list.sizeHintForRow(0);
    ASSERT_GT(row, 0);
    EXPECT_GE(list.viewport()->height(), row);
    EXPECT_EQ(list.viewport()->height() % row, 0) << list.viewport()->height() << " / " << row;
}

TEST(RecordsLists, ShowOnlyWholeRows) {
    QWidget main;
    ScoreForm score(&main);
    HeroForm hero(&main);
    score.show();
    hero.show();
    for (int list = 0; list < 8; ++list) {
        SCOPED_TRACE(list);
        ExpectWholeRows(score.State[list]);
    }
    ExpectWholeRows(hero.Num);
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        ExpectWholeRows(hero.Grade[s]);
    }
}

// The sheet pads the names of its bomb rows with blanks to one width, for a face in which a
// blank is half a Chinese character: as the sheet shows them, their colons stand within a pixel
// of each other, and the lines read back as they were written.
TEST(RecordsLists, TheSheetsPaddedNamesLineUp) {
    QWidget main;
    ScoreForm score(&main);
    const QStringList lines = {QStringLiteral("杂五十K   :×2"), QStringLiteral("六张炸弹  :×2"),
                               QStringLiteral("方块五十K :×4"), QStringLiteral("对小王    :×2"),
                               QStringLiteral("对王      :×2"), QStringLiteral("天炸      :×4")};
    score.SetLines(0, lines);
    EXPECT_EQ(score.Lines(0), lines);
    const QFontMetricsF metrics(score.State[0].font());
    const auto colonAt = [&](int row) {
        const QString shown = score.State[0].item(row)->text();
        return metrics.horizontalAdvance(shown.left(shown.indexOf(u':')));
    };
    for (int row = 1; row < lines.size(); ++row)
        EXPECT_NEAR(colonAt(row), colonAt(0), 1) << lines[row].toStdString();
}

// Every control of the records windows stays inside the columns of its background: none covers
// a line of their frames (anything drawn there but the paper of the columns and the panel).
TEST(RecordsLayout, NoControlCoversAColumnLine) {
    constexpr QRgb kPanel = qRgb(92, 58, 30);
    QWidget main;
    ScoreForm score(&main);
    HeroForm hero(&main);
    for (QWidget* window : {static_cast<QWidget*>(&score), static_cast<QWidget*>(&hero)}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        window->show();
        const QImage shown = window->grab().toImage();
        for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            control->hide();
        const QImage bare = window->grab().toImage();
        int covered = 0;
        for (int y = 0; y < bare.height(); ++y)
            for (int x = 0; x < bare.width(); ++x)
                if (const QRgb drawn = bare.pixel(x, y);
                    drawn != kRecordsPaper && drawn != kPanel && shown.pixel(x, y) != drawn)
                    ++covered;
        EXPECT_EQ(covered, 0);
    }
}

} // namespace
} // namespace corvana

// The jade award's picture as the player sees it on the full table: the table lays the award's
// frame over the award's lower edge, and the words the picture draws must show whole above it.
#include "picture_painter.h"
#include "picture_table.h"
#include "sheet_art.h"
#include "shop/prize_notice.h"
#include "support/table_fixture.h"

#include <gtest/gtest.h>

namespace corvana::resgen {
namespace {

constexpr int kJadeFinish = 803;
// Four by four cells; the last one shows the words at full strength.
constexpr int kLastCell = 15;

QImage JadeFinishSheet() {
    const QList<PictureSpec> pictures = AllPictures();
    const auto jadeFinish =
        std::find_if(pictures.begin(), pictures.end(), [](const PictureSpec& p) {
            return p.type == QLatin1String("APNG") && p.id == kJadeFinish;
        });
    return jadeFinish == pictures.end()
               ? QImage()
               : PaintPicture(*jadeFinish).convertToFormat(QImage::Format_ARGB32);
}

// Every pixel of the words in the picture's last cell must have its colour on the table once
// the award shows there, its frame and digits in front: a frame placed higher by the table, or
// words drawn lower by the picture, hide some of them. The small table draws the picture
// unscaled in a smaller control, which puts its words under the frame (the README says so).
TEST(JadeFinishArt, TheWordsShowWholeAboveTheFrameOnTheTable) {
    const QImage sheet = JadeFinishSheet();
    ASSERT_FALSE(sheet.isNull());
    test::TableFixture table{test::kLargeTableScreen};
    ApplyPrizeNotice(table.app.prize, 0, QStringLiteral("12345"));
    APNG& award = table.form.APNG_Jadefinish;
    ASSERT_TRUE(award.isVisible());
    ASSERT_TRUE(table.form.APNG_JadeKuang.isVisible());
    award.Pause(kLastCell);
    const QImage shown = table.form.Pic1.grab().toImage().convertToFormat(QImage::Format_ARGB32);

    const QRect cell = award.ShownCell();
    const QPoint onTable = award.geometry().topLeft();
    int words = 0;
    int hidden = 0;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            if (sheet.pixel(cell.topLeft() + QPoint(x, y)) != kJadeWords.rgba())
                continue;
            ++words;
            if (shown.pixel(onTable + QPoint(x, y)) != kJadeWords.rgba())
                ++hidden;
        }
    }
    EXPECT_GT(words, 0) << "the picture draws its words";
    EXPECT_EQ(hidden, 0) << "of " << words << " pixels of the words";
}

} // namespace
} // namespace corvana::resgen

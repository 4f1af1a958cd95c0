// The table's labels have fixed sizes; every designed caption fits its label in the table's CJK
// face, on one line, at both scales.
#include "laid_out_table.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::LaidOutTable;

// True when caption shows on one line inside the label's box in the label's font.
testing::AssertionResult FitsOnOneLine(const KitLabel& label, const QString& caption) {
    const QFontMetrics metrics(label.font());
    const int width = metrics.horizontalAdvance(caption);
    if (width <= label.width() && metrics.height() <= label.height())
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "\"" << caption.toStdString() << "\" needs " << width << "x" << metrics.height()
           << " in " << label.width() << "x" << label.height() << " at "
           << label.font().pointSizeF() << " pt";
}

class LabelFit : public testing::TestWithParam<QSize> {};

TEST_P(LabelFit, EveryDesignedCaptionFitsItsBox) {
    LaidOutTable table(GetParam());
    int checked = 0;
    for (const KitLabel* label : table.form.findChildren<KitLabel*>()) {
        if (label->Caption().isEmpty())
            continue;
        EXPECT_TRUE(FitsOnOneLine(*label, label->Caption()));
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no designed caption found";
}

// Texts the handlers put into fixed boxes: the longest shuffle text and the clock's seconds.
TEST_P(LabelFit, TheShuffleTextAndTheClockSecondsFit) {
    LaidOutTable table(GetParam());
    EXPECT_TRUE(FitsOnOneLine(table.form.LblShuffle, QStringLiteral("正在随机换座中.....")));
    EXPECT_TRUE(FitsOnOneLine(table.form.Number, QStringLiteral("30")));
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelFit,
                         testing::Values(test::kFullScreen, test::kFramedScreen,
                                         test::kSmallScreen));

} // namespace
} // namespace corvana

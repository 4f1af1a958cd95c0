// The player card as a form: where its rows stand and how they show their text, and every text
// of the card reads on what the background draws behind it.
#include "chat/forms/information.h"
#include "chat/forms/information_art.h"
#include "records/forms/text_contrast.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

TEST(InformationForm, RowsStandOneUnderTheOtherAndFitTheirText) {
    QWidget main;
    Information card(&main);
    EXPECT_EQ(card.size(), QSize(238, 341));
    EXPECT_TRUE(card.windowFlags() & Qt::FramelessWindowHint);
    for (int row = 0; row < Information::kRows; ++row) {
        SCOPED_TRACE(row);
        KitLabel& label = card.Inf[row];
        EXPECT_EQ(label.pos(), QPoint(128, 31 + 33 * row));
        EXPECT_EQ(label.font().pointSizeF(), 12);
        EXPECT_FALSE(label.autoFillBackground());
        label.setCaption(QStringLiteral("男"));
        EXPECT_EQ(label.size(), label.sizeHint());
        EXPECT_LT(label.width(), 68);
        // A long text takes the room up to the paper's edge and no more.
        label.setCaption(QStringLiteral("<b>钻石会员</b>"));
        EXPECT_EQ(label.textFormat(), Qt::PlainText);
        EXPECT_EQ(label.height(), label.sizeHint().height());
        EXPECT_EQ(label.geometry().right(), 227);
    }
}

// Every pixel of the background under a row, with the longest text it can take.
TEST(InformationColours, TheValuesReadOnEveryPixelBehindThem) {
    QWidget main;
    Information card(&main);
    const QImage background = card.Background().toImage();
    for (int row = 0; row < Information::kRows; ++row) {
        SCOPED_TRACE(row);
        KitLabel& label = card.Inf[row];
        label.setCaption(QStringLiteral("钻石会员钻石会员钻石会员钻石会员"));
        const QRgb text = label.palette().color(QPalette::WindowText).rgb();
        EXPECT_EQ(text, kCardValueText);
        const QRect behind = label.geometry();
        double least = 21;
        for (int y = behind.top(); y <= behind.bottom(); ++y) {
            for (int x = behind.left(); x <= behind.right(); ++x)
                least = std::min(least, ContrastRatio(text, background.pixel(x, y)));
        }
        EXPECT_GE(least, kReadableContrast);
    }
}

TEST(InformationColours, TheDrawnCaptionsReadOnTheirGround) {
    const QImage background = InformationBackground().toImage();
    const std::vector<CardCaption> captions = InformationCaptions();
    ASSERT_EQ(captions.size(), 10u); // the heading and one per row
    for (const CardCaption& caption : captions) {
        SCOPED_TRACE(caption.text.toStdString());
        // The box's corner lies clear of the glyphs: the colour the caption is drawn on.
        EXPECT_EQ(background.pixel(caption.box.topLeft()) & 0xFFFFFF, caption.ground & 0xFFFFFF);
        EXPECT_GE(ContrastRatio(caption.colour, caption.ground), kReadableContrast);
        // The caption was drawn: its box holds pixels of other colours than the ground.
        bool inked = false;
        for (int y = caption.box.top(); y <= caption.box.bottom() && !inked; ++y) {
            for (int x = caption.box.left(); x <= caption.box.right() && !inked; ++x)
                inked = (background.pixel(x, y) & 0xFFFFFF) != (caption.ground & 0xFFFFFF);
        }
        EXPECT_TRUE(inked);
    }
}

} // namespace
} // namespace corvana

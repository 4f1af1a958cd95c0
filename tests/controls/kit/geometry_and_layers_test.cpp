/*
 * Tests for the kit controls' layout rules. Fractional design coordinates are kept exactly, while
 * the widget sits on the rounded pixel rectangle. An image control either takes its picture's size
 * or scales the picture to its own. Images and labels stack beneath windowed controls whatever the
 * creation order, and control-array elements are hidden copies of element zero. Labels show
 * captions as plain text and can size themselves, and the unit helpers convert colours, twips,
 * buttons and modifiers.
 */
#include "controls/kit/control_array.h"
#include "controls/kit/image_control.h"
#include "controls/kit/picture_box.h"
#include "controls/kit/text_controls.h"
#include "controls/kit/vb_units.h"
#include "platform/handler_fault.h"

#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// Builds a pixmap of one colour so a test can check sizes and sample pixels without loading files.
QPixmap Solid(int width, int height, Qt::GlobalColor colour) {
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

// Position of the widget in its parent's child list, which Qt keeps in stacking order from back to
// front, so a larger index is drawn above a smaller one; the widget must have a parent.
int StackIndex(const QWidget& widget) {
    return static_cast<int>(
        widget.parentWidget()->children().indexOf(const_cast<QWidget*>(&widget)));
}

TEST(DesignGeometry, KeepsExactValuesAndPlacesTheWidgetRounded) {
    QWidget table;
    ImageControl head(&table);
    head.setStretch(true);
    // Left, top, width and height of 7.8125, 521.875, 66.40625 and 70.3125 round to 8, 522, 66 and
    // 70 for the widget, while the accessors below keep the exact values.
    head.Move(7.8125, 521.875, 66.40625, 70.3125);
    EXPECT_DOUBLE_EQ(head.Left(), 7.8125);
    EXPECT_DOUBLE_EQ(head.Height(), 70.3125);
    EXPECT_EQ(head.geometry(), QRect(8, 522, 66, 70));
    // Half of 0.78125 added to the exact top gives 521.875 + 0.390625 = 522.265625, so the step
    // builds on the stored fraction, not on the rounded 522.
    head.setTop(head.Top() + 0.5 * 0.78125);
    EXPECT_DOUBLE_EQ(head.Top(), 522.265625);
}

TEST(ImageControl, WithoutStretchTakesEachPicturesSize) {
    QWidget table;
    ImageControl card(&table);
    card.Move(10, 20, 86, 118);
    // Without stretch, the 86 by 118 given by Move is replaced by the picture's 72 by 95, and the
    // design width follows.
    card.setPicture(Solid(72, 95, Qt::blue));
    EXPECT_EQ(card.geometry(), QRect(10, 20, 72, 95));
    EXPECT_DOUBLE_EQ(card.Width(), 72);
}

TEST(ImageControl, WithStretchDrawsThePictureAtItsOwnSize) {
    QWidget table;
    ImageControl button(&table);
    button.setStretch(true);
    button.Move(0, 0, 60, 30);
    // The 10 by 10 picture is scaled to the 60 by 30 control, so even the bottom-right pixel is
    // red.
    button.setPicture(Solid(10, 10, Qt::red));
    EXPECT_EQ(button.size(), QSize(60, 30));
    const QImage shot = button.grab().toImage();
    EXPECT_EQ(shot.pixelColor(59, 29), QColor(Qt::red));
}

// A caption shrunk for the small table keeps every stroke: pixels are blended, not dropped.
TEST(ImageControl, WithStretchBlendsThePixelsOfAShrunkPicture) {
    // Alternating one-pixel columns of black and near-white; eight columns shrunk into six cannot
    // stay apart without mixing, so a grey between 40 and 215 on the middle row shows smoothing
    // rather than dropped columns.
    QImage stripes(8, 8, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x)
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(0, 0, 0) : qRgb(254, 254, 254));
    QWidget table;
    ImageControl button(&table);
    button.setStretch(true);
    button.Move(0, 0, 6, 6);
    button.setPicture(QPixmap::fromImage(stripes));
    const QImage shot = button.grab().toImage();
    int blended = 0;
    for (int x = 0; x < shot.width(); ++x) {
        const int grey = qGray(shot.pixel(x, 3));
        blended += grey > 40 && grey < 215 ? 1 : 0;
    }
    EXPECT_GT(blended, 0);
}

TEST(ZOrder, ImagesAndLabelsStayUnderWindowedControls) {
    QWidget table;
    KitTextBox chat(&table);
    KitListBox lines(&table);
    // Being an image, it is stacked by its kind rather than by when it was created.
    ImageControl card(&table); // created last, still below the boxes
    KitLabel name(&table);
    EXPECT_LT(StackIndex(card), StackIndex(chat));
    EXPECT_LT(StackIndex(name), StackIndex(chat));

    // ZOrder with 0 brings a control to the front and with 1 sends it to the back, each only
    // within the control's own layer.
    ZOrder(card, 0);
    EXPECT_GT(StackIndex(card), StackIndex(name)); // front of its own layer
    EXPECT_LT(StackIndex(card), StackIndex(chat));

    ZOrder(lines, 1);
    EXPECT_LT(StackIndex(lines), StackIndex(chat));
    // Sent to the back, the list box still stays above every image and label.
    EXPECT_GT(StackIndex(lines), StackIndex(card)); // back of the windowed layer only

    ZOrder(chat, 0);
    EXPECT_GT(StackIndex(chat), StackIndex(lines));
    ZOrder(name, 1);
    // Sent to the back of the lowest layer, the label becomes the table's first child.
    EXPECT_EQ(StackIndex(name), 0);
}

TEST(ControlArray, NewElementsCopyElementZeroHidden) {
    QWidget table;
    PictureBox panel(&table);
    auto* first = new ImageControl(&table);
    first->setStretch(true);
    first->Move(573, 730, 50, 30);
    first->setPicture(Solid(5, 5, Qt::green));
    first->setTag("0");
    first->show();
    // The array takes the existing control as element zero; Load copies its stretch, tag, geometry
    // and picture into a new hidden control.
    ControlArray<ImageControl> buttons(*first);

    ImageControl& second = buttons.Load(1);
    EXPECT_TRUE(buttons.Exists(1));
    EXPECT_FALSE(buttons.Exists(2));
    EXPECT_EQ(buttons.Count(), 2);
    EXPECT_TRUE(second.isHidden());
    EXPECT_FALSE(first->isHidden());
    EXPECT_TRUE(second.Stretch());
    EXPECT_EQ(second.Tag(), "0");
    EXPECT_DOUBLE_EQ(second.Left(), 573);
    EXPECT_EQ(second.size(), QSize(50, 30));
    // Equal cache keys mean the copy shares element zero's pixmap rather than holding a
    // re-rendered one.
    EXPECT_EQ(second.Picture().cacheKey(), first->Picture().cacheKey());
    // Although created after panel, the new image is placed under it, as the layer rule requires.
    EXPECT_LT(StackIndex(second), StackIndex(panel));
    // Loading an index that is already loaded returns the same control instead of making another.
    EXPECT_EQ(&buttons.Load(1), &second);
    // Indexing an element that was never loaded throws HandlerFault.
    EXPECT_THROW(buttons[5], HandlerFault);
}

TEST(ControlArray, LabelElementsKeepTheirTextAndFont) {
    QWidget table;
    KitLabel name(&table);
    QFont font = name.font();
    font.setPointSize(8);
    name.setFont(font);
    name.setCaption("张三");
    ControlArray<KitLabel> names(name);
    // Index 3 loads without 1 or 2 existing, so loaded indices need not be consecutive.
    KitLabel& copy = names.Load(3);
    EXPECT_EQ(copy.Caption(), "张三");
    EXPECT_EQ(copy.font().pointSize(), 8);
    // The copy shows its caption as plain text, as the original does.
    EXPECT_EQ(copy.textFormat(), Qt::PlainText);
}

TEST(TextControls, LabelsShowMarkupAsTyped) {
    QWidget table;
    KitLabel label(&table);
    const QString markup = "<b>x</b><img src=a>";
    label.setCaption(markup);
    const QFontMetrics metrics(label.font());
    // The size hint must cover the whole markup string measured character by character, which
    // holds only if the tags are not interpreted.
    EXPECT_GE(label.sizeHint().width(), metrics.horizontalAdvance(markup));
}

TEST(TextControls, AutoSizedLabelsFollowCaptionAndFont) {
    QWidget table;
    KitLabel label(&table);
    // With AutoSize on, the 161 by 25 from Move gives way to the size that the caption and font
    // need, while the left edge stays at 181.
    label.Move(181, 700, 161, 25);
    label.setAutoSize(true);
    label.setCaption("W");
    const int narrow = label.width();
    label.setCaption("WWWWWWWWWW");
    EXPECT_GT(label.width(), narrow);
    // After an automatic resize the design width equals the widget width exactly.
    EXPECT_DOUBLE_EQ(label.Width(), label.width());
    QFont bigger = label.font();
    bigger.setPointSize(bigger.pointSize() * 2);
    const int before = label.height();
    label.setFont(bigger);
    EXPECT_GT(label.height(), before);
    EXPECT_DOUBLE_EQ(label.Left(), 181);
}

TEST(VbUnits, ColoursAndTwips) {
    // Colours pack red into the low byte: red alone is 0x0000FF, and 0x32CCFF reads as red 0xFF,
    // green 0xCC and blue 0x32.
    EXPECT_EQ(VbRgb(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(FromVbColor(0x32CCFF), QColor(255, 204, 50));
    // 128, 255, 255 packs to 0xFFFF80, which is 16777088.
    EXPECT_EQ(ToVbColor(QColor(128, 255, 255)), 16777088u);
    // 15 twips per pixel: 10 pixels are 150 twips, and 15600 twips are 1040 pixels.
    EXPECT_DOUBLE_EQ(PixelsToTwips(10), 150);
    EXPECT_DOUBLE_EQ(TwipsToPixels(15600), 1040);
    // Left counts 1 and right 2, so both buttons give 3; control 2 and alt 4 give 6.
    EXPECT_EQ(VbButton(Qt::LeftButton | Qt::RightButton), 3);
    EXPECT_EQ(VbShift(Qt::ControlModifier | Qt::AltModifier), 6);
}

} // namespace
} // namespace corvana

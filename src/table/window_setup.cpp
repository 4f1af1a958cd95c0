/*
 * Applies a chosen WindowLayout to the main form. The window and its table surface first cover the
 * whole screen. Then the small branch shrinks the scale, while the other modes set the scale to 1
 * and cut the window to its layout size. The scale is stored in the table state before
 * PlaceBarsAndScores reads it, so the score labels and bars follow it. The framed mode then redoes
 * the window, surface and bars inside the drawn frame. At the end the window's size is frozen.
 */
#include "table/window_setup.h"

#include "controls/kit/vb_units.h"
#include "controls/kit/z_order.h"
#include "state/table_state.h"
#include "table/design_font.h"
#include "table/form_skin.h"
#include "table/main_form.h"
#include "table/window_layout.h"

namespace corvana {

namespace {

constexpr double kSmallTextFont = 8;

// Each value is rounded on its own, so the width is not derived from rounded edges.
QRect TwipsToPixelRect(const QRectF& twips) {
    return QRect(RoundToPixel(TwipsToPixels(twips.x())), RoundToPixel(TwipsToPixels(twips.y())),
                 RoundToPixel(TwipsToPixels(twips.width())),
                 RoundToPixel(TwipsToPixels(twips.height())));
}

// The table surface shows a background picture painted at its top-left corner and lies behind
// every other windowed control.
void PaintTableBackground(MainForm& form, const QPixmap& picture, QSize size) {
    // The picture is stretched to the given size with its aspect ratio ignored: Pic2's own size on
    // the small layout, pic4's size when framed.
    form.Pic1.setPicture(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    ZOrder(form.Pic1, 1);
}

void SetScale(TableState& state, double scale) {
    state.LayoutScaleX = scale;
    state.LayoutScaleY = scale;
}

void ShrinkForSmallScreen(MainForm& form, TableState& state) {
    SetScale(state, kSmallLayoutScale);
    PaintTableBackground(form, form.Pic2.Picture(), form.Pic2.size());
    for (int line = 0; line <= 1; ++line)
        SetFontSize(form.Sysmsg[line], kSmallTextFont);
    form.imgDilan.setStretch(true);
    // Both bars become 800 wide, with heights scaled by the new 0.78125: 117 becomes about 91.4
    // and 96 becomes 75.
    form.imgDilan.Move(form.imgDilan.Left(), form.imgDilan.Top(), 800, 117 * state.LayoutScaleY);
    form.imgDinglan.setStretch(true);
    form.imgDinglan.Move(form.imgDinglan.Left(), form.imgDinglan.Top(), 800,
                         96 * state.LayoutScaleY);
}

// The score captions of the upper seats, their points beside them, and the bars.
void PlaceBarsAndScores(MainForm& form, const TableState& state) {
    const double sx = state.LayoutScaleX;
    const double sy = state.LayoutScaleY;
    form.imgLocation.setStretch(true);
    form.imgLocation.Place({685 * sx, 654 * sy, 340 * sx, 41 * sy});
    form.ImgDefen0.setWidth(70 * sx);
    KitLabel* captions[] = {&form.ImgDefen1, &form.ImgDefen2, &form.ImgDefen3};
    KitLabel* points[] = {&form.LblDefen1, &form.LblDefen2, &form.LblDefen3};
    // The three upper captions start at 0, 344 and 688 scaled, which is 0, 268.75 and 537.5 on the
    // small layout. Each points label sits 4 pixels right of its caption.
    const double captionLefts[] = {0, 344 * sx, 688 * sx};
    for (int i = 0; i < 3; ++i) {
        KitLabel& caption = *captions[i];
        caption.Move(captionLefts[i], 90 * sy, 70 * sx, caption.Height());
        points[i]->Move(caption.Left() + caption.Width() + 4, caption.Top(), 97 * sx,
                        points[i]->Height());
    }
    // The bottom bar is aligned to the surface's current height. In framed mode FrameTheTable
    // later places it again at 651.
    form.imgDilan.Move(0, form.Pic1.Height() - form.imgDilan.Height());
    form.imgDinglan.Move(0, 0);

    KitLabel* scoreLabels[] = {&form.ImgDefen0, &form.ImgDefen1, &form.ImgDefen2, &form.ImgDefen3,
                               &form.LblDefen0, &form.LblDefen1, &form.LblDefen2, &form.LblDefen3};
    for (KitLabel* label : scoreLabels)
        label->hide();
    form.WebBrowser1.hide();
    form.WebBrowser2.hide();
    // Only the small layout sets a scale other than 1.0, so only there do the score labels shrink
    // to the small font.
    if (sy != 1.0) {
        for (KitLabel* label : scoreLabels)
            SetFontSize(*label, kSmallTextFont);
        SetFontSize(form.Lab_benlun, kSmallTextFont);
        SetFontSize(form.lab_fenshu, kSmallTextFont);
    }
}

void FrameTheTable(MainForm& form, TableState& state, const WindowLayout& layout) {
    // At 15 twips to the pixel, the framed window is 1040 by 796 pixels and the table surface is
    // 1024 by 768 at (8, 20).
    form.setGeometry(TwipsToPixelRect(QRectF(QPointF(0, 0), layout.windowTwips)));
    DrawFormSkin(form);
    const QRect table = TwipsToPixelRect(layout.tableTwips);
    form.Pic1.Place(
        {double(table.x()), double(table.y()), double(table.width()), double(table.height())});
    PaintTableBackground(form, form.pic3.Picture(), form.pic4.size());
    SetScale(state, 1.0);
    // (15600 minus 240) / 15 gives 1024, so both bars span exactly the table surface.
    const double barWidth = TwipsToPixels(layout.windowTwips.width() - 2 * kFrameSideTwips);
    form.imgDinglan.Place({0, 0, barWidth, 90});
    // 651 plus 117 is 768, so the bottom bar ends at the surface's bottom edge.
    form.imgDilan.Place({0, 651, barWidth, 117});
}

} // namespace

void ApplyWindowLayout(MainForm& form, TableState& state, const WindowLayout& layout) {
    // The surface first takes the whole screen; the unframed full layout keeps that size even
    // once the window is cut back to 1024 by 768.
    const QSize screen = layout.screenPixels;
    form.setGeometry(QRect(QPoint(0, 0), screen));
    form.Pic1.Place({0, 0, double(screen.width()), double(screen.height())});
    form.WebBrowser2.hide();

    if (layout.mode == WindowMode::Small) {
        ShrinkForSmallScreen(form, state);
    } else {
        SetScale(state, 1.0);
        form.setGeometry(TwipsToPixelRect(QRectF(QPointF(0, 0), layout.windowTwips)));
    }
    PlaceBarsAndScores(form, state);
    // The title buttons' hover look is applied only while this flag is true, so starting true lets
    // the first hover take effect.
    state.TitleButtonsNormal = true;
    if (layout.mode == WindowMode::Framed)
        FrameTheTable(form, state, layout);
    // The three calling buttons stay hidden until calling begins.
    for (int i = 0; i <= 2; ++i)
        form.Img_3[i].hide();
    // The table is drawn for exactly this size: a window manager that resized the frameless
    // window would crop the table or show a bare strip beside it.
    form.setFixedSize(form.size());
}

} // namespace corvana

/*
 * Draws the framed layout in two steps. PaintFrame copies eight pieces of the Skin picture onto
 * the window's surface, keeping the corners at their size and stretching the edges.
 * PlaceTitleStrip then sets out the icon, the close and minimise buttons, the drag label and the
 * caption. All coordinates are written in twips and turned into pixels where they are used.
 */
#include "table/form_skin.h"

#include "controls/kit/vb_units.h"
#include "controls/kit/z_order.h"
#include "table/main_form.h"

#include <QPainter>

namespace corvana {

namespace {

// Source and destination rectangles in twips.
struct SkinCopy {
    QRectF source;
    QRectF target;
};

QRectF TwipsRectToPixels(const QRectF& twips) {
    return {TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
            TwipsToPixels(twips.height())};
}

void PaintFrame(MainForm& form) {
    const double w = PixelsToTwips(form.width());
    const double h = PixelsToTwips(form.height());
    // Sources come from a skin 690 by 3300 twips: corners 120 wide, top band 300 tall, bottom 120;
    // middle targets stretch, e.g. with w 6000 the top edge runs from 120 to 5880.
    const SkinCopy copies[] = {
        {{0, 0, 120, 300}, {0, 0, 120, 300}},                  // top-left corner
        {{120, 0, 120, 300}, {120, 0, w - 240, 300}},          // top edge
        {{570, 0, 120, 300}, {w - 120, 0, 120, 300}},          // top-right corner
        {{0, 300, 120, 2880}, {0, 300, 120, h - 420}},         // left edge
        {{570, 300, 120, 2880}, {w - 120, 300, 120, h - 420}}, // right edge
        {{0, 3180, 120, 120}, {0, h - 120, 120, 120}},         // bottom-left corner
        {{120, 3180, 120, 120}, {120, h - 120, w - 240, 120}}, // bottom edge
        {{570, 3180, 120, 120}, {w - 120, h - 120, 120, 120}}, // bottom-right corner
    };
    QPixmap& surface = form.Surface();
    // A surface of another size is replaced by a black one of the window's size, so the corners
    // land on the new edges; a surface of the right size keeps what was drawn on it.
    if (surface.size() != form.size()) {
        QPixmap grown(form.size());
        grown.fill(Qt::black);
        surface = grown;
    }
    QPainter painter(&surface);
    const QPixmap& skin = form.Skin.Picture();
    for (const SkinCopy& copy : copies)
        painter.drawPixmap(TwipsRectToPixels(copy.target), skin, TwipsRectToPixels(copy.source));
    form.update();
}

void PlaceTitleStrip(MainForm& form) {
    if (!form.windowIcon().isNull()) {
        form.ImgIcon.setStretch(true);
        form.ImgIcon.setPicture(form.windowIcon().pixmap(32, 32));
        form.ImgIcon.Place(
            {TwipsToPixels(50), TwipsToPixels(50), TwipsToPixels(240), TwipsToPixels(240)});
    }
    ImageControl& close = form.ImgClose[0];
    // Close sits 70 twips in from the right edge; minimise is placed 30 twips left of close, so
    // close must be moved first.
    close.Move(form.width() - close.Width() - TwipsToPixels(70), TwipsToPixels(25));
    close.setPicture(form.ImgClose[1].Picture());
    ZOrder(close, 0);
    ImageControl& minimise = form.ImgMin[0];
    minimise.Move(close.Left() - minimise.Width() - TwipsToPixels(30), TwipsToPixels(25));
    minimise.setPicture(form.ImgMin[1].Picture());
    ZOrder(minimise, 0);
    // The drag area runs from 290 twips, just right of the icon, to minimise's left edge, and is
    // 50 twips taller than close.
    form.LbMove.Place({TwipsToPixels(290), 0, minimise.Left() - TwipsToPixels(290),
                       close.Height() + TwipsToPixels(50)});
    form.lcaption.Move(TwipsToPixels(300), TwipsToPixels(25));
    QPalette colours = form.lcaption.palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    form.lcaption.setPalette(colours);
}

} // namespace

void DrawFormSkin(MainForm& form) {
    PaintFrame(form);
    PlaceTitleStrip(form);
}

} // namespace corvana

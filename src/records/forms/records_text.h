#pragma once

#include <QRgb>

class QWidget;

namespace corvana {

class KitListBox;

// Text on the records windows: in the given colour on the paper, or on the dark plate where
// the paper would not let that colour be read.
void SetPlatedText(QWidget& label, QRgb colour);
// A list shows the given colour on the paper.
void SetListText(KitListBox& list, QRgb colour);
// The background a text colour gets from SetPlatedText.
QRgb PlateFor(QRgb textColour);

// Gives every row of a list the same height in pixels, whatever its font. Call it before
// FitWholeRows.
void SetRowHeight(KitListBox& list, int pixels);

// Shortens a list to a whole number of its rows (as tall as fit in its height now), so no row
// shows cut off at the bottom. Call it once the list has its font.
void FitWholeRows(KitListBox& list);

} // namespace corvana

#pragma once

#include <QImage>
#include <QRgb>

class QWidget;

namespace corvana {

// The picture with every pixel of the key colour made transparent.
QImage CutOutColour(const QImage& picture, QRgb key);

// Clips the widget to the opaque pixels of what it paints, so that it is neither drawn nor hit
// elsewhere: clicks on the cut-out pixels reach whatever lies beneath.
void ClipToOpaque(QWidget& widget, const QImage& surface);

} // namespace corvana

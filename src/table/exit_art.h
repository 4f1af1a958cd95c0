#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace corvana {

// The pictures of the two leave windows' design, drawn by the program; their confirm and cancel
// buttons of the confirmation are numbered resources instead.

// The confirmation's brown frame, 320 by 182 pixels.
QPixmap ExitFrameArt();
// One of the confirmation's warnings: the text in light yellow, centred and wrapped, on a
// transparent picture of the given size.
QPixmap ExitWarningArt(QSize size, const QString& text);
// The notice window's frame with an ornament at its top edge, 320 by 180 pixels.
QPixmap NoticeFrameArt();
// One of the notice window's buttons, 70 by 30 pixels, labelled with caption.
QPixmap NoticeButtonArt(const QString& caption);

} // namespace corvana

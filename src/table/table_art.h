#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>

namespace corvana {

// Pictures of the table window's design (backgrounds, bars, plaques), drawn by the program;
// the numbered pictures come from the embedded resources instead.

// The green table; the alternative skin is blue.
QPixmap TableFeltArt(QSize size, bool alternative = false);
// The top bar behind the three upper seats and the bottom bar behind the own seat and toolbar.
QPixmap TopBarArt(QSize size);
QPixmap BottomBarArt(QSize size);
// The strip behind the room name, the emoticon and phrase buttons.
QPixmap LocationStripArt(QSize size);
// Plaques behind the turn clock's digits and the hand multiplier.
QPixmap ClockArt(QSize size);
QPixmap MultiplierArt(QSize size);
// An empty speech bubble.
QPixmap SpeechArt(QSize size);
// The figure that marks the declarer.
QPixmap DeclarerMarkArt(QSize size);
// The corner picture under the small web pane.
QPixmap CornerArt(QSize size);
// One picture of the start countdown, showing the digit.
QPixmap CountdownArt(QSize size, int digit);
// The calling hint: a framed panel and the line of text laid on it.
QPixmap CallHintPanelArt(QSize size);
QPixmap CallHintTextArt(QSize size);
// The backdrop of the seat-shuffle text.
QPixmap ShuffleArt(QSize size);
// The illegal-play notice: its words, and a close mark in the closeMark rectangle.
QPixmap IllegalPlayNoticeArt(QSize size, const QRect& closeMark);

} // namespace corvana

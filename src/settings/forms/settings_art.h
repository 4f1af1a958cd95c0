#pragma once

#include <QPixmap>
#include <QRect>

namespace corvana {

// The drawn backgrounds of the two settings windows.

// The sound settings: the title "游戏设置" and, at the rows of the four switches, the names of
// the music, the system sounds, the function sounds and the table colour.
QPixmap VosSetBackground(int width, int height, const int (&rowTops)[4], int rowHeight,
                         int labelRight);
// The rules window: a frame with a red title bar reading "规则" and a paper text area.
QPixmap RuleBackground(int width, int height, const QRect& textArea);

} // namespace corvana

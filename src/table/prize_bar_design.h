#pragma once

#include <QtGlobal>

class QWidget;

namespace corvana {

class APNG;
class MainForm;
class TimerDriver;

// A sprite-sheet player on the program's embedded sheets.
APNG& NewSpritePlayer(QWidget* parent, TimerDriver* timers);

// The prize bar's controls in their designed state: the bar and its twelve jackpot digits, the
// stake box and button, the cigarette mark, the three panels (hidden), the ranking button, the
// banner and its first digit cell (hidden). The prize layout places and loads them again.
void DesignPrizeBar(MainForm& form);

} // namespace corvana

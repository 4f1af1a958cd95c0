#pragma once

#include <QtGlobal>

namespace corvana {

class ExitConfirmation;
class SideWindowRegistry;

// Esc on the table surface closes what lies open on the table, one panel a key: the tournament
// list and ranking close and the key goes on; then the first open one of the purchase, stake
// and prize-ranking panels closes and the key stops; with none of those open the exit
// confirmation opens, or closes when it is shown. Other keys do nothing here.
void Pic1_EscKeyDown(SideWindowRegistry& panels, ExitConfirmation& exit, qint16 keyCode);

} // namespace corvana

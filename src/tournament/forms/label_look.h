#pragma once

#include "controls/kit/text_controls.h"

#include <QtGlobal>

namespace corvana {

// The text colour of a label, as a 0x00BBGGRR value.
void SetForeColor(KitLabel& label, quint32 vbColor);

// The face and size the tournament panels set on their small texts: the design face at that
// size, not bold.
void SetPanelFont(KitLabel& label, double points);

} // namespace corvana

#pragma once

#include <QtGlobal>

namespace corvana {

struct ChatState;
class MainForm;
class Talk;

// Alt then C: one key into the detector the table surface and the history list share. Alt sets
// slot 0, C slot 1, any other key clears both; true when both are set, and then both are
// cleared. The two keys come in either order and a combination begun in one window can end
// in the other.
bool StepKeyCombo(ChatState& chat, qint16 keyCode);

// A key in the history list: Alt then C hides the window.
void Text1_KeyDown(ChatState& chat, Talk& talk, qint16 keyCode);

// The table surface's share of its key handler: Alt then C shows the history above the prize
// bar. Esc belongs to the table's panels and leaves the detector as it is.
void Pic1_KeyCombo(ChatState& chat, Talk& talk, const MainForm& form, qint16 keyCode);

} // namespace corvana

/*
 * Feeds keys from the history list and the table surface into one detector shared through the chat
 * state; completion hides the history from the list and shows it from the table.
 */
#include "chat/key_combo.h"

#include "chat/forms/talk.h"
#include "state/game_state.h"

namespace corvana {
namespace {

constexpr qint16 kEsc = 27;
constexpr qint16 kAlt = 18;
constexpr qint16 kC = 67;

} // namespace

bool StepKeyCombo(ChatState& chat, qint16 keyCode) {
    auto& combo = chat.KeyComboState;
    if (keyCode == kAlt)
        combo[0] = 1;
    else if (keyCode == kC)
        combo[1] = 1;
    else
        combo = {};
    if (combo[0] != 1 || combo[1] != 1)
        return false;
    combo = {};
    return true;
}

void Text1_KeyDown(ChatState& chat, Talk& talk, qint16 keyCode) {
    if (StepKeyCombo(chat, keyCode))
        talk.hide();
}

void Pic1_KeyCombo(ChatState& chat, Talk& talk, const MainForm& form, qint16 keyCode) {
    // Esc is tested first, so it never reaches the detector and a half-entered combination
    // survives it.
    if (keyCode != kEsc && StepKeyCombo(chat, keyCode))
        talk.ShowAbovePrizeBar(form);
}

} // namespace corvana

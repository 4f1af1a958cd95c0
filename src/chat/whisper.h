#pragma once

#include <QString>

namespace corvana {

struct ChatState;
struct ClientState;
class KitTextBox;

// What goes before the chat line of a whisper to name.
QString WhisperPrefixOf(const QString& name);

// text without the first place where prefix occurs in it; text itself when it does not occur
// or prefix is empty. Whatever stood before and after the prefix stays, in its order.
QString RemoveWhisperPrefix(const QString& text, const QString& prefix);

// A click on the head of display seat index while the session is ready: for another player's
// seat (1 to 3) with a name, the chat box starts a whisper to that player. An older whisper's
// prefix is taken out of the text, the new one goes in front, the caret to the end and the
// focus to the chat box.
void Tou_Click(ClientState& state, KitTextBox& Chat, int index);

// No whisper in progress: no prefix, no target seat, no draft behind the prefix.
void ForgetWhisper(ChatState& chat);

} // namespace corvana

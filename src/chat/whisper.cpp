/*
 * Swaps the whisper prefix in the chat box. Tou_Click removes the previous prefix from the box
 * text with RemoveWhisperPrefix and keeps the rest as the draft. It then builds a new prefix with
 * WhisperPrefixOf and writes prefix plus draft back. ForgetWhisper resets the three ChatState
 * fields that Tou_Click keeps in step.
 */
#include "chat/whisper.h"

#include "controls/kit/text_controls.h"
#include "state/client_state.h"

namespace corvana {

QString WhisperPrefixOf(const QString& name) {
    return QStringLiteral("你对") + name + QStringLiteral("说 ：");
}

QString RemoveWhisperPrefix(const QString& text, const QString& prefix) {
    if (prefix.isEmpty())
        return text;
    // indexOf searches the whole text, not only its start, and the first occurrence found is the
    // one removed.
    const qsizetype at = text.indexOf(prefix);
    if (at < 0)
        return text;
    QString rest = text;
    return rest.remove(at, prefix.size());
}

void Tou_Click(ClientState& state, KitTextBox& Chat, int index) {
    // Seat 0 and any index at or past kSeatCount are refused, which keeps the Detail and seats
    // lookups below in range.
    if (!state.session.SessionReady || index < 1 || index >= kSeatCount)
        return;
    const PlayerDetail& detail = state.seating.Detail[static_cast<size_t>(index)];
    if (detail.username.isEmpty())
        return;
    ChatState& chat = state.chat;
    chat.WhisperSeat = state.seats[static_cast<size_t>(index)].SeatMask;
    // The old prefix must be removed before WhisperPrefix is overwritten on the next line;
    // otherwise it would stay in the text.
    chat.ChatDraft = RemoveWhisperPrefix(Chat.text(), chat.WhisperPrefix);
    chat.WhisperPrefix = WhisperPrefixOf(detail.username);
    Chat.setText(chat.WhisperPrefix + chat.ChatDraft);
    Chat.setCursorPosition(static_cast<int>(Chat.text().size()));
    Chat.setFocus();
}

void ForgetWhisper(ChatState& chat) {
    chat.WhisperPrefix.clear();
    chat.ChatDraft.clear();
    chat.WhisperSeat = 0;
}

} // namespace corvana

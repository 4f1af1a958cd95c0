#pragma once

#include "chat/phrase_book.h"

namespace corvana {

class KitTextBox;
struct ClientState;

// A double-click on line `row` of a stock-phrase list (List1_DblClick, List2_DblClick): the
// line goes out as a chat message naming the list and the line's number, so that receivers
// find it in their own lists. While a whisper is written (its prefix still in the chat box)
// the phrase alone goes to the whispered seat; otherwise it is said to the table under the own
// name. The chat box is emptied and the whisper ends. Nothing happens outside a session, with
// an empty list or without a line under the click. Returns whether the line was taken.
bool SendPhrase(ClientState& state, KitTextBox& Chat, PhraseBook& book, PhraseList list, int row);

} // namespace corvana

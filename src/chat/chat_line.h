#pragma once

namespace corvana {

class KitTextBox;
struct ClientState;

// How a sender of the chat box's line treats the box. The Enter key leaves the box as it was
// when there is nothing to send; the toolbar's send button empties it before it looks.
struct ChatLineRules {
    bool emptyBoxFirst = false;
};

inline constexpr ChatLineRules kChatBoxRules{false};
inline constexpr ChatLineRules kSendButtonRules{true};

// Sends the chat box's text as a chat line. An empty box, or one holding nothing but blanks
// around the whisper prefix (blanks alone while no whisper is written), sends nothing. While a
// whisper is written and its prefix stands anywhere in the box, the text without that prefix
// goes to the whispered seat alone; otherwise the line goes to the table under the own name.
// A sent line empties the box and ends the whisper (its seat and draft stay). Returns whether
// a line was sent. The rate limit is the caller's.
bool SendChatLine(ClientState& state, KitTextBox& Chat, ChatLineRules rules);

} // namespace corvana

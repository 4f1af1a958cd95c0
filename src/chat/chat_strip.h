#pragma once

namespace corvana {

class MainForm;
class SideWindowRegistry;
class Talk;

// The "聊天" mark beside the chat box: hides the chat history when it is shown; otherwise shows
// it above the prize bar, in front, and puts the stock phrases away.
void Lbchat_Click(Talk& talk, const MainForm& form, const SideWindowRegistry& windows);

// The toolbar's chat-history button: hides the chat history when it is shown; otherwise shows
// it above the prize bar, in front of every window.
void ToolbarTalk_Click(Talk& talk, const MainForm& form);

// The mouse over the room strip around its buttons: the emoticon and the stock-phrase buttons
// that show their hover picture get their normal one back.
void imgLocation_MouseMove(MainForm& form);

} // namespace corvana

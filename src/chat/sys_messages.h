#pragma once

#include "controls/kit/control_array.h"

#include <QString>
#include <QStringView>

namespace corvana {

class KitListBox;

// Where a system line goes: the chat history list and the table's two ticker lines (element 0
// the upper, element 1 the lower).
struct ChatLines {
    KitListBox& Text1;
    ControlArray<KitListBox>& Sysmsg;
};

// System lines wrap at this many display columns in the history.
inline constexpr int kSysMsgColumns = 44;
// The ticker shows at most this many characters of a line.
inline constexpr int kTickerChars = 45;

// Appends text to the history as lines of width display columns (AddWrappedText) and scrolls
// the list so that its last line is the top one, as far as the list scrolls.
void AddToHistory(KitListBox& Text1, QStringView text, int width);

// The first count characters of text; a character outside the basic plane counts once and is
// never split.
QString FirstChars(const QString& text, int count);

// The ticker rule: the newest line at the bottom once both lines are in use. With both lines
// empty the upper one takes text; with only the upper one filled the lower one does; otherwise
// the upper line takes the lower line's text and the lower one the new text. A line given a
// text is emptied and gets it as its only entry.
void ShowOnTicker(ControlArray<KitListBox>& Sysmsg, const QString& text);

// A line from the system (a notice, a purchase, the cost of an emoticon): nothing when text is
// empty or spaces only (leading spaces are kept otherwise); else the history gets it whole,
// wrapped at kSysMsgColumns, and the ticker its first kTickerChars characters, which is all
// text holds afterwards.
void AddSysMsg(const ChatLines& lines, QString& text);

} // namespace corvana

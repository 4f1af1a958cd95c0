/*
 * Sends a system line to two places. AddSysMsg drops blank text and appends the whole text to the
 * history list, wrapped by AddWrappedText. It then shortens the text to the ticker length and
 * hands it to ShowOnTicker, which moves the two ticker lines like a two-row scroll. Each ticker
 * line is a list box used as a one-entry line, read through LineText and written through SetLine.
 */
#include "chat/sys_messages.h"

#include "controls/kit/text_controls.h"
#include "rules/text_columns.h"

#include <QStringList>
#include <algorithm>

namespace corvana {
namespace {

// Only spaces count as blanks: a tab or a full-width space makes a line worth showing.
bool Blank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

bool LineEmpty(const KitListBox& line) {
    return line.count() == 0;
}

QString LineText(const KitListBox& line) {
    // Only the first entry counts, and a list with no entries reads as an empty string.
    return line.count() > 0 ? line.item(0)->text() : QString();
}

void SetLine(KitListBox& line, const QString& text) {
    line.clear();
    line.addItem(text);
}

} // namespace

void AddToHistory(KitListBox& Text1, QStringView text, int width) {
    QStringList lines;
    AddWrappedText(lines, text, width);
    Text1.addItems(lines);
    // An empty history has no last item to scroll to. When the wrapping adds nothing, the old last
    // line is scrolled to the top again.
    if (Text1.count() > 0)
        Text1.scrollToItem(Text1.item(Text1.count() - 1), QAbstractItemView::PositionAtTop);
}

QString FirstChars(const QString& text, int count) {
    qsizetype end = 0;
    // end counts UTF-16 units and taken counts characters. For a letter, a surrogate pair and a
    // letter with count 2, end goes 0, 1, 3, so left(3) keeps the pair whole.
    for (int taken = 0; taken < count && end < text.size(); ++taken) {
        const bool pair =
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

void ShowOnTicker(ControlArray<KitListBox>& Sysmsg, const QString& text) {
    KitListBox& upper = Sysmsg[0];
    KitListBox& lower = Sysmsg[1];
    // A filled lower line means both lines are in use, so the upper line's old text drops off.
    if (!LineEmpty(lower)) {
        SetLine(upper, LineText(lower));
        SetLine(lower, text);
    } else if (LineEmpty(upper)) {
        SetLine(upper, text);
    } else {
        SetLine(lower, text);
    }
}

void AddSysMsg(const ChatLines& lines, QString& text) {
    if (Blank(text))
        return;
    AddToHistory(lines.Text1, text, kSysMsgColumns);
    // text is the caller's string and is shortened here, after the history has already taken the
    // full line.
    text = FirstChars(text, kTickerChars);
    ShowOnTicker(lines.Sysmsg, text);
}

} // namespace corvana

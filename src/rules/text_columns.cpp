/*
 * Pads and wraps text for column display, counting each character's width with IsSingleByteChar.
 */
#include "text_columns.h"

#include "platform/text_codec.h"

namespace corvana {

QString PadLeft(const QString& text, int width) {
    if (text.size() >= width)
        return text;
    return QString(width - text.size(), QLatin1Char(' ')) + text;
}

void AddWrappedText(QStringList& lines, QStringView text, int width) {
    const qsizetype nul = text.indexOf(QChar(0));
    const qsizetype n = nul < 0 ? text.size() : nul;
    // Positions are 0-based here; start is the first character of the line being built.
    qsizetype start = 0;
    int columns = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const bool last = i == n - 1;
        // Trace with width 4 and "abcdefghij": at i = 4 the first line "abcde" is appended, at i =
        // 8 " fgh", and at the last index " ij"; the characters at 4 and 8 count towards the
        // following line. A one-character text appends itself whole.
        if (columns >= width || last) {
            if (start == 0) {
                lines.append(text.mid(0, i + 1).toString());
                start = i + 1;
            } else {
                const qsizetype end = last ? n : i;
                lines.append(u' ' + text.mid(start, end - start).toString());
                start = i;
            }
            columns = 0;
        }
        columns += IsSingleByteChar(text.mid(i, 1)) ? 1 : 2;
    }
}

} // namespace corvana

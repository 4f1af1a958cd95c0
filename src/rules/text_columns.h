#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace corvana {

// Right-aligns text in a column of width characters by putting spaces in front; a text of
// width characters or more comes back unchanged.
QString PadLeft(const QString& text, int width);

// Appends text to lines as lines of about width display columns (a GBK double-byte character
// counts two), the way the chat history wraps: the text ends at its first NUL;
// the first line takes the character at which the count reached width, and that character
// is counted again towards the next line; every continuation line starts with one space; a
// double-byte character may push a line one column past width. An empty text appends nothing.
void AddWrappedText(QStringList& lines, QStringView text, int width);

} // namespace corvana

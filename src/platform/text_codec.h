#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace corvana {

// The server, the lobby and the files of the program speak code page 936 (GBK).
// Characters GBK cannot represent become "?".
QByteArray ToGbk(QStringView text);
QString FromGbk(QByteArrayView bytes);

// True when the first character of text is one GBK byte (unrepresentable characters count as
// "?", so single). Needs a non-empty text.
bool IsSingleByteChar(QStringView text);

// Width of text on a fixed-pitch display: one column per single-byte character, two otherwise.
int DisplayColumns(QStringView text);

} // namespace corvana

#pragma once

#include <QString>
#include <QtGlobal>

namespace corvana {

// How the goods catalogue's numbers are read: the leading decimal number of the text (0 when
// it does not begin with one), rounded to the nearest integer with halves to the even
// neighbour. A number outside the field's width is a fault in the file: these throw
// HandlerFault naming the attribute. A negative count of entries is such a fault too.
qint16 CatalogueNumber16(const QString& text, const char* attribute);
qint32 CatalogueNumber32(const QString& text, const char* attribute);
qint16 CatalogueCount(const QString& text, const char* attribute);

// The quality level alone is read strictly: an integer (blanks around it allowed) within 16
// bits, else HandlerFault.
qint16 CatalogueQuality(const QString& text);

} // namespace corvana

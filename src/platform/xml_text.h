#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace corvana {

// The characters Qt's XML parsers read from bytes: UTF-16 or UTF-32 when the first bytes say so
// (a byte-order mark, or "<" with its zero bytes), UTF-8 otherwise, and all the bytes decoded
// again in the encoding an XML declaration names. None where the parser refuses the bytes for
// their encoding: an encoding it does not know, or bytes that are not valid in the encoding it
// took from the first bytes alone. A parser handed these characters reads what it would have
// read from the bytes, so whatever looks at the characters first sees the same document.
std::optional<QString> XmlText(const QByteArray& bytes);

} // namespace corvana

#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace corvana {

// Reads an embedded resource by type ("GIF", "APNG") and number; an empty result means absent.
using ResourceBytes = std::function<QByteArray(const QString& type, int id)>;

} // namespace corvana

#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <QStringView>
#include <optional>

class QObject;

namespace corvana {

// The program's embedded pictures, addressed by type ("GIF" or "APNG", any case) and number.
// Pictures are decoded from memory; nothing is cached, every load reads the resource again.

// The raw bytes; empty when the number is absent. The animated emoticons and the sprite sheets
// are read this way.
QByteArray ReadResourceBytes(quint16 id, QStringView resType);

// Decodes the resource (GIF or JPEG data alike, recognised by content) and writes it into the
// target's "Picture" property. On any failure the target keeps the picture it had and the
// result is false.
bool LoadResPicture(quint16 id, QStringView resType, QObject* target);
// The same load, for the buttons whose hover handlers used a second entry point.
bool LoadResPictureB(quint16 id, QStringView resType, QObject* target);

// The decoded picture, or a null pixmap on any failure.
QPixmap GetResPicture(quint16 id, QStringView resType);

// A picture-id table entry as the 16-bit number the loader takes; nothing when the entry is
// empty, not a whole number, or outside 0..65535.
std::optional<quint16> PictureIdFromEntry(const QString& entry);

} // namespace corvana

#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringView>
#include <optional>

namespace corvana {

// The program's embedded pictures, addressed by type ("GIF" or "APNG", any case) and number.
// Pictures are decoded from memory; nothing is cached, every load reads the resource again.

// The raw bytes; empty when the number is absent. The animated emoticons and the sprite sheets
// are read this way.
QByteArray ReadResourceBytes(quint16 id, QStringView resType);

// The decoded picture (GIF or JPEG data alike, recognised by content), or a null pixmap on any
// failure.
QPixmap GetResPicture(quint16 id, QStringView resType);

// The picture's size as its header gives it, without decoding it; an empty size when the
// resource is absent or unreadable.
QSize ResPictureSize(quint16 id, QStringView resType);

// Anything that shows a picture: image controls, picture boxes, windows.
template <typename Target>
concept PictureTarget = requires(Target& target, const QPixmap& picture) {
    target.setPicture(picture);
};

// Decodes the resource and gives it to the target. On any failure the target keeps the picture
// it had and the result is false.
template <PictureTarget Target>
bool LoadResPicture(quint16 id, QStringView resType, Target& target) {
    const QPixmap picture = GetResPicture(id, resType);
    if (picture.isNull())
        return false;
    target.setPicture(picture);
    return true;
}

// The same load, for the buttons whose hover handlers used a second entry point.
template <PictureTarget Target>
bool LoadResPictureB(quint16 id, QStringView resType, Target& target) {
    return LoadResPicture(id, resType, target);
}

// A picture-id table entry as the 16-bit number the loader takes; nothing when the entry is
// empty, not a whole number, or outside 0..65535.
std::optional<quint16> PictureIdFromEntry(const QString& entry);

} // namespace corvana

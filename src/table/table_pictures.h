#pragma once

#include <QString>
#include <QtGlobal>

namespace corvana {

class ImageControl;

// Shows a numbered "GIF" picture. A picture that cannot be loaded is no error: the control keeps
// the picture it had and the result is false.
bool LoadGifPicture(ImageControl& control, quint16 id);
// The same for an entry of a picture-id table; an empty or malformed entry loads nothing.
bool LoadGifEntry(ImageControl& control, const QString& entry);

} // namespace corvana

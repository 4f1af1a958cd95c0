/*
 * Shows numbered "GIF" resource pictures on image controls. The picture is set only when
 * GetResPicture returns a non-null pixmap. LoadGifEntry first turns a table entry into an id and
 * stops if there is none.
 */
#include "table/table_pictures.h"

#include "controls/kit/image_control.h"
#include "controls/pictures/picture_resources.h"

namespace corvana {

bool LoadGifPicture(ImageControl& control, quint16 id) {
    const QPixmap picture = GetResPicture(id, u"GIF");
    if (picture.isNull())
        return false;
    control.setPicture(picture);
    return true;
}

bool LoadGifEntry(ImageControl& control, const QString& entry) {
    const std::optional<quint16> id = PictureIdFromEntry(entry);
    return id && LoadGifPicture(control, *id);
}

} // namespace corvana

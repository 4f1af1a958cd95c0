/*
 * Decodes goods pictures, from bytes or from a size-capped file, into the image of their first
 * frame using the program's GIF classes.
 */
#include "shop/goods_picture.h"

#include "controls/gif/gif_animation.h"
#include "controls/gif/gif_composer.h"
#include "platform/capped_file.h"

namespace corvana {

QImage ReadGoodsPicture(QByteArrayView bytes) {
    GifAnimation animation;
    // A LoadGIF result of 0 is taken as a refusal and gives a null image.
    if (animation.LoadGIF(bytes) == 0)
        return {};
    GifComposer composer(animation, ChooseGifCanvas(animation, true));
    // Frames are counted from 1 here, so this is the first frame.
    return composer.RenderFrame(1);
}

QImage LoadGoodsPictureFile(const QString& path) {
    const CappedFile file = ReadCappedFile(path, kMaxGoodsPictureBytes);
    return file.Read() ? ReadGoodsPicture(file.bytes) : QImage();
}

} // namespace corvana

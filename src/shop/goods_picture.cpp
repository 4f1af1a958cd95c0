#include "shop/goods_picture.h"

#include "controls/gif/gif_animation.h"
#include "controls/gif/gif_composer.h"

#include <QFile>

namespace corvana {

QImage ReadGoodsPicture(QByteArrayView bytes) {
    GifAnimation animation;
    if (animation.LoadGIF(bytes) == 0)
        return {};
    GifComposer composer(animation, ChooseGifCanvas(animation, true));
    return composer.RenderFrame(1);
}

QImage LoadGoodsPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadGoodsPicture(file.readAll());
}

} // namespace corvana

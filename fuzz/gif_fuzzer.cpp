// Feeds arbitrary bytes through everything a GIF file from outside reaches: the block scanner,
// the LZW decoder, composition of every frame, mirroring and re-encoding of the shown frame.
#include "controls/gif/gif_animation.h"
#include "controls/gif/gif_composer.h"
#include "controls/gif/gif_frame_encoder.h"
#include "controls/gif/gif_mirror.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvana;
    GifAnimation animation;
    if (animation.LoadGIF(QByteArrayView(data, qsizetype(size))) == 0)
        return 0;
    GifComposer composer(animation, ChooseGifCanvas(animation, false));
    for (int i = 1; i <= animation.FrameCount(); ++i)
        composer.RenderFrame(i);
    composer.MirrorCanvas(MirrorFrames(animation, 3, 0, false));
    composer.RenderFrame(1);
    const GifFrame& first = animation.Frame(1);
    EncodeFrameGIF(animation.Pixels(1), first.HasTrans ? first.TransIndex : -1);
    return 0;
}

// Decoding every frame of a set of GIF files, with our codec (scan, LZW, composition into ARGB32)
// and with Qt's own GIF reader on the same bytes. The figure to watch is the ratio of the two.
#include "controls/gif/gif_animation.h"
#include "controls/gif/gif_composer.h"
#include "controls/gif/gif_writer.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <benchmark/benchmark.h>
#include <random>

namespace corvana {
namespace {

// Channels come from the index times 37, 91 and 13, keeping the low 8 bits; index 3 gives (111,
// 17, 39).
QList<QRgb> Palette(int count) {
    QList<QRgb> colours;
    for (int i = 0; i < count; ++i)
        colours.append(qRgb(i * 37 & 0xFF, i * 91 & 0xFF, i * 13 & 0xFF));
    return colours;
}

// An emoticon-like animation: a still background and a moving figure with transparency.
QByteArray Emoticon(int frames, int side) {
    // The first frame fills the canvas, with random indices 1 to 8 outside a central disc; each
    // later frame is half the side, with index 0 outside its disc, which is its transparent index.
    GifWriterOptions options;
    options.width = side;
    options.height = side;
    options.globalColourTable = Palette(64);
    QList<GifWriterFrame> list;
    std::mt19937 random(1);
    for (int i = 0; i < frames; ++i) {
        GifWriterFrame frame;
        const int size = i == 0 ? side : side / 2;
        frame.image = QImage(size, size, QImage::Format_Indexed8);
        frame.image.setColorTable(options.globalColourTable);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                frame.image.scanLine(y)[x] =
                    uchar((x - size / 2) * (x - size / 2) + (y - size / 2) * (y - size / 2) <
                                  size * size / 5
                              ? 1 + (x / 4 + y / 4 + i) % 63
                              : (i == 0 ? 1 + random() % 8 : 0));
        }
        // The offset is taken modulo side − size so the half frame stays on the canvas; side 85
        // and size 42 give 43, and frame 7 lands at left 49 % 43 = 6, top 35.
        frame.left = i == 0 ? 0 : (i * 7) % (side - size);
        frame.top = i == 0 ? 0 : (i * 5) % (side - size);
        frame.transparentIndex = i == 0 ? -1 : 0;
        frame.disposal = 1;
        list.append(frame);
    }
    return WriteGif(options, list);
}

QList<QByteArray> Files() {
    // Three generated files, then every readable GIF under the listed folders; folders that are
    // missing add nothing, so the set depends on what the machine has installed, as the files
    // counter shows.
    QList<QByteArray> files = {Emoticon(20, 85), Emoticon(43, 85), Emoticon(10, 320)};
    for (const char* folder :
         {"/usr/share/doc/tk8.6-doc/demos/images", "/usr/share/tcltk/tk8.6/images",
          "/usr/share/doc/wx3.2-examples/examples/samples"}) {
        QDirIterator found(folder, {"*.gif"}, QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext()) {
            QFile file(found.next());
            if (file.open(QIODevice::ReadOnly))
                files.append(file.readAll());
        }
    }
    return files;
}

const QList<QByteArray>& TestFiles() {
    // Built once, on the first call, and shared by both benchmarks so they decode the same bytes.
    static const QList<QByteArray> files = Files();
    return files;
}

void BM_DecodeAllFrames_Ours(benchmark::State& state) {
    for (auto _ : state) {
        for (const QByteArray& bytes : TestFiles()) {
            // The load, the canvas and the composer are made anew for each file on every
            // iteration, so their cost is counted along with the frames.
            GifAnimation animation;
            animation.LoadGIF(bytes);
            GifComposer composer(animation, ChooseGifCanvas(animation, false));
            // Frames are numbered from 1 to FrameCount inclusive.
            for (int i = 1; i <= animation.FrameCount(); ++i)
                benchmark::DoNotOptimize(composer.RenderFrame(i));
        }
    }
    state.counters["files"] = double(TestFiles().size());
}
BENCHMARK(BM_DecodeAllFrames_Ours)->Unit(benchmark::kMillisecond);

void BM_DecodeAllFrames_Qt(benchmark::State& state) {
    for (auto _ : state) {
        for (const QByteArray& bytes : TestFiles()) {
            QBuffer buffer;
            buffer.setData(bytes);
            QImageReader reader(&buffer, "gif");
            QImage image;
            // read returns false after the last frame or on an error, which ends the file.
            while (reader.read(&image))
                benchmark::DoNotOptimize(image);
        }
    }
    state.counters["files"] = double(TestFiles().size());
}
BENCHMARK(BM_DecodeAllFrames_Qt)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvana

/*
 * Builds a multi-frame GIF89a file from the options and the frames. Everything is checked first
 * and nothing is written if any check fails. Then come the header, the optional global table and
 * loop extension, each frame's graphic control extension, descriptor and LZW data, and the
 * trailer.
 */
#include "controls/gif/gif_writer.h"

#include "controls/gif/gif_block_writer.h"
#include "controls/gif/gif_lzw_encoder.h"

namespace corvana {
namespace {

bool FitsWord(int value) {
    return value >= 0 && value <= 0xFFFF;
}

bool CanWrite(const GifWriterFrame& frame, bool hasGlobalTable) {
    const QImage& image = frame.image;
    // A frame with a local table needs colours of its own; otherwise the file needs a global
    // table.
    const bool hasTable = frame.localColourTable ? !image.colorTable().isEmpty() : hasGlobalTable;
    return image.format() == QImage::Format_Indexed8 && !image.isNull() && hasTable &&
           image.colorCount() <= 256 && FitsWord(frame.left) && FitsWord(frame.top) &&
           FitsWord(image.width()) && FitsWord(image.height()) && FitsWord(frame.delayCs) &&
           frame.disposal >= 0 && frame.disposal <= 3 && frame.transparentIndex >= -1 &&
           frame.transparentIndex <= 255;
}

bool CanWrite(const GifWriterOptions& options, const QList<GifWriterFrame>& frames) {
    if (!FitsWord(options.width) || !FitsWord(options.height) || options.loopCount < -1 ||
        options.loopCount > 0xFFFF || options.globalColourTable.size() > 256)
        return false;
    const bool hasGlobalTable = !options.globalColourTable.isEmpty();
    for (const GifWriterFrame& frame : frames) {
        if (!CanWrite(frame, hasGlobalTable))
            return false;
    }
    return true;
}

void AppendLoopExtension(QByteArray& out, int loopCount) {
    // The 16 bytes are: introducer, application label, block size 11, the eleven identifier bytes,
    // sub-block size 3 and sub-block id 1.
    out.append("\x21\xFF\x0B"
               "NETSCAPE2.0"
               "\x03\x01",
               16);
    AppendGifWord(out, loopCount);
    out.append('\0');
}

void AppendFrame(QByteArray& out, const GifWriterFrame& frame) {
    const bool transparent = frame.transparentIndex >= 0;
    out.append("\x21\xF9\x04", 3);
    // Disposal sits in bits 2..4 and the transparency flag in bit 0.
    out.append(char((frame.disposal << 2) | (transparent ? 1 : 0)));
    AppendGifWord(out, frame.delayCs);
    // Without transparency the index byte is 0 and ignored.
    out.append(char(transparent ? frame.transparentIndex : 0));
    out.append('\0');

    out.append(char(0x2C));
    AppendGifWord(out, frame.left);
    AppendGifWord(out, frame.top);
    AppendGifWord(out, frame.image.width());
    AppendGifWord(out, frame.image.height());
    if (frame.localColourTable) {
        const int sizeCode = GifColourTableSizeCode(frame.image.colorCount());
        out.append(char(0x80 | sizeCode));
        // A table of 2 << sizeCode entries is written, e.g. 8 entries for code 2.
        AppendGifColourTable(out, frame.image.colorTable(), 2 << sizeCode);
    } else {
        out.append('\0');
    }
    // Frames carry no trailer; WriteGif adds one after the last frame.
    AppendLzwImageData(out, frame.image);
}

} // namespace

QByteArray WriteGif(const GifWriterOptions& options, const QList<GifWriterFrame>& frames) {
    if (!CanWrite(options, frames))
        return {};
    QByteArray out("GIF89a");
    AppendGifWord(out, options.width);
    AppendGifWord(out, options.height);
    const bool hasGlobalTable = !options.globalColourTable.isEmpty();
    // The code is computed even without a table, but it is only used when there is one.
    const int globalSizeCode = GifColourTableSizeCode(options.globalColourTable.size());
    // Colour resolution 8 bits; the table flag and size only when there is a table.
    out.append(char(0x70 | (hasGlobalTable ? 0x80 | globalSizeCode : 0)));
    out.append('\0');
    out.append('\0');
    if (hasGlobalTable)
        AppendGifColourTable(out, options.globalColourTable, 2 << globalSizeCode);
    // A loop count of -1 leaves out the loop extension.
    if (options.loopCount >= 0)
        AppendLoopExtension(out, options.loopCount);
    for (const GifWriterFrame& frame : frames)
        AppendFrame(out, frame);
    out.append(char(0x3B));
    return out;
}

} // namespace corvana

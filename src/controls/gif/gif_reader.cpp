#include "controls/gif/gif_reader.h"

#include "controls/gif/gif_byte_cursor.h"

#include <algorithm>

namespace corvana {
namespace {

constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kImage = 0x2C;
constexpr std::uint8_t kApplicationLabel = 0xFF;
constexpr std::uint8_t kGraphicControlLabel = 0xF9;

// An image that cannot be accepted ends the scan as a cut-off file does.
struct ImageRefused {};
// An image without a colour table in a file without a global table refuses the whole file.
struct FileRefused {};

class BlockScanner {
public:
    explicit BlockScanner(QByteArrayView source) : cursor_(source) {}

    GifScan Run() {
        try {
            if (!ReadHeader())
                return {};
            ReadBlocks();
        } catch (const GifEndOfData&) {
        } catch (const ImageRefused&) {
        } catch (const FileRefused&) {
            return {};
        }
        return std::move(scan_);
    }

private:
    bool ReadHeader() {
        const QByteArray signature = cursor_.ReadGifString(6).toLower();
        if (signature != "gif89a" && signature != "gif87a")
            return false;
        scan_.Palettes.append(GifPalette{});
        cursor_.MoveTo(10);
        const std::uint8_t packed = cursor_.ReadGifByte();
        cursor_.MoveTo(13);
        if (packed & 0x80) {
            cursor_.ReadGifPalette(scan_.Palettes[0], (packed & 7) + 1);
            hasGlobalTable_ = true;
        }
        return true;
    }

    void ReadBlocks() {
        for (;;) {
            const std::uint8_t block = cursor_.ReadGifByte();
            if (block == 0)
                continue;
            if (block == kExtension)
                ReadExtension();
            else if (block == kImage)
                ReadImage();
            else
                return; // the trailer, or anything that is not a block
        }
    }

    void ReadExtension() {
        const qsizetype start = cursor_.Position() - 1;
        const std::uint8_t label = cursor_.ReadGifByte();
        if (label == kApplicationLabel)
            ReadApplicationExtension();
        else if (label == kGraphicControlLabel)
            ReadGraphicControl(start);
        cursor_.SkipSubBlocks();
    }

    void ReadApplicationExtension() {
        const int size = cursor_.ReadGifByte();
        if (cursor_.ReadGifString(size).toUpper() != "NETSCAPE2.0")
            return;
        if (cursor_.ReadGifByte() == 3) {
            cursor_.ReadGifByte(); // sub-block id
            scan_.LoopCount = cursor_.ReadGifWord();
        } else {
            cursor_.Advance(-1);
        }
    }

    void ReadGraphicControl(qsizetype start) {
        current_ = GifFrame{};
        current_.GcePos = int(start);
        cursor_.ReadGifByte(); // block size, taken as 4 whatever it says
        const std::uint8_t packed = cursor_.ReadGifByte();
        // Two of the three disposal bits: the reserved values 4..7 fold onto 0..3.
        current_.Disposal = (packed >> 2) & 3;
        // There is no earlier picture to go back to before the first image.
        if (current_.Disposal == 3 && scan_.Frames.isEmpty())
            current_.Disposal = 0;
        current_.Delay = cursor_.ReadGifWord() * 10;
        current_.HasTrans = packed & 1;
        if (current_.HasTrans)
            current_.TransIndex = cursor_.ReadGifByte();
        else
            cursor_.MoveTo(start + 7);
    }

    void ReadImage() {
        const qsizetype start = cursor_.Position() - 1;
        if (current_.GcePos == 0)
            current_.GcePos = int(start);
        current_.Left = cursor_.ReadGifWord();
        current_.Top = cursor_.ReadGifWord();
        current_.Width = cursor_.ReadGifWord();
        current_.Height = cursor_.ReadGifWord();
        CheckBounds(current_);
        const std::uint8_t packed = cursor_.ReadGifByte();
        if (packed & 0x80) {
            GifPalette local;
            cursor_.ReadGifPalette(local, (packed & 7) + 1);
            current_.PaletteSlot = int(scan_.Palettes.size());
            scan_.Palettes.append(local);
        } else if (!hasGlobalTable_) {
            throw FileRefused{};
        }
        cursor_.ReadGifByte(); // LZW minimum code size, read by the decoder
        if (!cursor_.SkipSubBlocks())
            throw ImageRefused{};
        scan_.Blocks.append({int(cursor_.Position() - start), int(start)});
        scan_.Frames.append(current_);
        scan_.MaxW = std::max(scan_.MaxW, current_.Left + current_.Width);
        scan_.MaxH = std::max(scan_.MaxH, current_.Top + current_.Height);
        totalPixels_ += std::int64_t(current_.Width) * current_.Height;
        current_ = GifFrame{};
    }

    void CheckBounds(const GifFrame& frame) const {
        if (frame.Left + frame.Width > kGifMaxSide || frame.Top + frame.Height > kGifMaxSide ||
            totalPixels_ + std::int64_t(frame.Width) * frame.Height > kGifMaxTotalPixels)
            throw ImageRefused{};
    }

    GifByteCursor cursor_;
    GifScan scan_;
    GifFrame current_;
    bool hasGlobalTable_ = false;
    std::int64_t totalPixels_ = 0;
};

} // namespace

GifScan ScanGIFBlocks(QByteArrayView source) {
    // Offsets are kept in 32 bits, as the frame records hold them.
    if (source.size() > 0x7FFFFFFF)
        return {};
    return BlockScanner(source).Run();
}

} // namespace corvana

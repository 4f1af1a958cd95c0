// The compressor of the classic Unix compress, as GIF encoders have used it for decades: an
// open-addressing hash of (pixel, prefix) keys with secondary probing, codes growing from 9 to 12
// bits, and a clear code as soon as the 4096-entry table is full.
#include "controls/gif/gif_lzw_encoder.h"

#include <array>
#include <cstdint>

namespace corvana {
namespace {

constexpr int kCodeSize = 8;
constexpr int kClearCode = 1 << kCodeSize;
constexpr int kEndCode = kClearCode + 1;
constexpr int kFirstFreeCode = kClearCode + 2;
constexpr int kTableLimit = 4096;
constexpr int kHashSlots = 5003;
constexpr int kSubBlockData = 254;

// Packs codes least significant bit first and cuts the bytes into sub-blocks.
class CodeWriter {
public:
    // Every byte goes into out_, which must outlive the writer.
    explicit CodeWriter(QByteArray& out) : out_(out) {}

    // Bits pile up above those still pending. At most 7 bits remain after each call, so with codes
    // of up to 12 bits the buffer never passes 19 bits.
    void Write(int code, int width) {
        bits_ |= std::uint32_t(code) << bitCount_;
        bitCount_ += width;
        while (bitCount_ >= 8) {
            PutByte(std::uint8_t(bits_ & 0xFF));
            bits_ >>= 8;
            bitCount_ -= 8;
        }
    }

    // Pads the last partial byte with zero bits and writes a final, shorter sub-block. The
    // zero-length terminator is left to the caller.
    void Flush() {
        if (bitCount_ > 0)
            PutByte(std::uint8_t(bits_ & 0xFF));
        bits_ = 0;
        bitCount_ = 0;
        if (blockFill_ > 0)
            WriteBlock();
    }

private:
    // Each full run of 254 bytes goes out with its length byte, so a length never reaches 255.
    void PutByte(std::uint8_t byte) {
        block_[blockFill_++] = byte;
        if (blockFill_ == kSubBlockData)
            WriteBlock();
    }

    void WriteBlock() {
        out_.append(char(blockFill_));
        out_.append(reinterpret_cast<const char*>(block_.data()), blockFill_);
        blockFill_ = 0;
    }

    QByteArray& out_;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;
    std::array<std::uint8_t, kSubBlockData> block_{};
    int blockFill_ = 0;
};

class Compressor {
public:
    // Starts with an empty hash, codes from 258 and a width of 9 bits.
    explicit Compressor(CodeWriter& writer) : writer_(writer) { ResetTable(); }

    // The stream opens with a clear code; the first pixel becomes the pending string.
    void Start(int firstPixel) {
        writer_.Write(kClearCode, width_);
        prefix_ = firstPixel;
    }

    void Add(int pixel) {
        // Keys pack the pixel above 12 bits of prefix code, so each pair has its own key and every
        // stored key is at least 0.
        const std::int32_t key = (std::int32_t(pixel) << 12) + prefix_;
        // The pixel shifted by 4 and XORed with the prefix stays below 4096, inside the 5003
        // slots. For example, pixel 3 and prefix 300 give 48 ^ 300 = 284.
        int slot = (pixel << 4) ^ prefix_;
        if (keys_[slot] == key) {
            prefix_ = codes_[slot];
            return;
        }
        if (keys_[slot] >= 0) {
            // The secondary probe steps back by 5003 minus the slot and wraps at 0. Slot 0 steps
            // by 1.
            const int step = slot == 0 ? 1 : kHashSlots - slot;
            for (;;) {
                slot -= step;
                if (slot < 0)
                    slot += kHashSlots;
                if (keys_[slot] == key) {
                    prefix_ = codes_[slot];
                    return;
                }
                // A slot holding key 0 ends the probe as a miss, as it always has in compress.
                if (keys_[slot] <= 0)
                    break;
            }
        }
        // A miss sends the code of the longest known string, and the pixel starts the next string.
        writer_.Write(prefix_, width_);
        prefix_ = pixel;
        // When all 4096 codes are used, a clear code goes out at width 12 and the table restarts.
        // The pair that missed is not stored.
        if (nextCode_ == kTableLimit) {
            writer_.Write(kClearCode, width_);
            ResetTable();
            return;
        }
        keys_[slot] = key;
        codes_[slot] = std::int16_t(nextCode_);
        // The width grows once a stored code passes the largest code of the current width. Storing
        // 512 at width 9 makes the next code 10 bits. Since 4095 never exceeds 4095, the width
        // stops at 12.
        if (nextCode_ > (1 << width_) - 1)
            ++width_;
        ++nextCode_;
    }

    // Flushes the pending string, then the end code, at the current width.
    void Finish() {
        writer_.Write(prefix_, width_);
        writer_.Write(kEndCode, width_);
        writer_.Flush();
    }

private:
    void ResetTable() {
        // A key of -1 marks a free slot.
        keys_.fill(-1);
        nextCode_ = kFirstFreeCode;
        width_ = kCodeSize + 1;
    }

    CodeWriter& writer_;
    std::array<std::int32_t, kHashSlots> keys_{};
    std::array<std::int16_t, kHashSlots> codes_{};
    int prefix_ = 0;
    int nextCode_ = kFirstFreeCode;
    int width_ = kCodeSize + 1;
};

} // namespace

void AppendLzwImageData(QByteArray& out, const QImage& indexed) {
    out.append(char(kCodeSize));
    if (indexed.format() == QImage::Format_Indexed8 && !indexed.isNull()) {
        CodeWriter writer(out);
        Compressor compressor(writer);
        // Row 0's first pixel seeds Start, so the loop begins that row at x = 1.
        compressor.Start(indexed.constScanLine(0)[0]);
        for (int y = 0; y < indexed.height(); ++y) {
            const uchar* row = indexed.constScanLine(y);
            for (int x = y == 0 ? 1 : 0; x < indexed.width(); ++x)
                compressor.Add(row[x]);
        }
        compressor.Finish();
    }
    // The terminator is written even for an unusable image, which leaves just the code-size byte
    // and the terminator.
    out.append('\0');
}

} // namespace corvana

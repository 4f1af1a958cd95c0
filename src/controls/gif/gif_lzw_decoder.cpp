#include "controls/gif/gif_lzw_decoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace corvana {
namespace {

constexpr int kMaxCodes = 4096;
constexpr int kDescriptorSize = 10;

// Joins the data sub-blocks that follow the code-size byte into one run of bytes.
std::vector<std::uint8_t> JoinSubBlocks(QByteArrayView block, qsizetype at) {
    std::vector<std::uint8_t> data;
    data.reserve(std::size_t(block.size()));
    while (at < block.size()) {
        const int length = std::uint8_t(block[at]);
        if (length == 0 || at + 1 + length > block.size())
            break;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(block.data() + at + 1);
        data.insert(data.end(), bytes, bytes + length);
        at += 1 + length;
    }
    return data;
}

class CodeReader {
public:
    explicit CodeReader(const std::vector<std::uint8_t>& data) : data_(data) {}

    // The next code of `width` bits, least significant bit first; -1 when the data is used up.
    int Next(int width) {
        while (bitCount_ < width) {
            if (next_ >= data_.size())
                return -1;
            bits_ |= std::uint32_t(data_[next_++]) << bitCount_;
            bitCount_ += 8;
        }
        const int code = int(bits_ & ((1u << width) - 1));
        bits_ >>= width;
        bitCount_ -= width;
        return code;
    }

private:
    const std::vector<std::uint8_t>& data_;
    std::size_t next_ = 0;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;
};

// Decodes the code stream into `out` (pixels in stream order); stops at the end code, at the
// end of the data, at a code that cannot be valid, or when `out` is full.
void DecodeLzw(const std::vector<std::uint8_t>& data, int codeSize, std::uint8_t* out,
               std::size_t total) {
    std::array<std::uint16_t, kMaxCodes> prefix{};
    std::array<std::uint8_t, kMaxCodes> suffix{};
    std::array<std::uint8_t, kMaxCodes> first{};
    std::array<std::uint16_t, kMaxCodes> length{};
    const int clear = 1 << codeSize;
    const int end = clear + 1;
    for (int code = 0; code < clear; ++code) {
        suffix[code] = std::uint8_t(code);
        first[code] = std::uint8_t(code);
        length[code] = 1;
    }
    CodeReader reader(data);
    int width = codeSize + 1;
    int next = clear + 2;
    int previous = -1;
    std::size_t at = 0;
    while (at < total) {
        const int code = reader.Next(width);
        if (code < 0 || code == end)
            return;
        if (code == clear) {
            width = codeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (previous < 0) {
            if (code > clear)
                return;
            out[at++] = std::uint8_t(code);
            previous = code;
            continue;
        }
        if (code > next)
            return;
        // A new entry: the previous string and the first pixel of this one (of the previous
        // one when the code is the entry being made).
        const std::uint8_t head = code == next ? first[previous] : first[code];
        if (next < kMaxCodes) {
            prefix[next] = std::uint16_t(previous);
            suffix[next] = head;
            first[next] = first[previous];
            length[next] = std::uint16_t(length[previous] + 1);
            ++next;
            if (next == (1 << width) && width < 12)
                ++width;
        }
        // Strings are written from their last pixel back; the part past the frame is dropped.
        int walk = code;
        std::size_t stop = at + length[walk];
        for (; stop > total; --stop)
            walk = prefix[walk];
        for (std::size_t i = stop; i > at + 1; --i) {
            out[i - 1] = suffix[walk];
            walk = prefix[walk];
        }
        out[at] = suffix[walk];
        at = stop;
        previous = code;
    }
}

// Row of the picture that the n-th decoded row of an interlaced image belongs to.
int InterlacedRow(int n, int height) {
    static constexpr int kStart[4] = {0, 4, 2, 1};
    static constexpr int kStep[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        const int rows = (height - kStart[pass] + kStep[pass] - 1) / kStep[pass];
        if (n < rows)
            return kStart[pass] + n * kStep[pass];
        n -= std::max(rows, 0);
    }
    return height - 1;
}

QList<QRgb> ColourTable(const GifPalette& palette) {
    QList<QRgb> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = 0xFF000000u | palette.colours[i];
    return colours;
}

} // namespace

QImage DecodeGifFrame(QByteArrayView block, const GifFrame& frame, const GifPalette& palette) {
    QImage image(frame.Width, frame.Height, QImage::Format_Indexed8);
    if (image.isNull())
        return image;
    image.setColorTable(ColourTable(palette));
    image.fill(0);
    if (block.size() <= kDescriptorSize)
        return image;
    const std::uint8_t packed = std::uint8_t(block[9]);
    qsizetype at = kDescriptorSize;
    if (packed & 0x80)
        at += 3 * (qsizetype(2) << (packed & 7));
    if (at >= block.size())
        return image;
    const int codeSize = std::uint8_t(block[at]);
    if (codeSize < 1 || codeSize > 11)
        return image;
    const std::size_t total = std::size_t(frame.Width) * std::size_t(frame.Height);
    std::vector<std::uint8_t> pixels(total, 0);
    DecodeLzw(JoinSubBlocks(block, at + 1), codeSize, pixels.data(), total);
    const bool interlaced = packed & 0x40;
    for (int n = 0; n < frame.Height; ++n) {
        const int row = interlaced ? InterlacedRow(n, frame.Height) : n;
        std::memcpy(image.scanLine(row), pixels.data() + std::size_t(n) * frame.Width,
                    std::size_t(frame.Width));
    }
    return image;
}

} // namespace corvana

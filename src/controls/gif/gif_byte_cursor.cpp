/*
 * Reads bytes, little-endian words, fixed-length strings and colour tables from a view, checking
 * the bounds before each read moves the position. Short data throws GifEndOfData, except for
 * strings, which return zero bytes instead. SkipSubBlocks walks length-prefixed sub-blocks up to
 * their zero terminator.
 */
#include "controls/gif/gif_byte_cursor.h"

#include "controls/gif/gif_reader.h"

namespace corvana {

std::uint8_t GifByteCursor::ReadGifByte() {
    if (position_ < 0 || position_ >= bytes_.size())
        throw GifEndOfData{};
    return std::uint8_t(bytes_[position_++]);
}

int GifByteCursor::ReadGifWord() {
    if (position_ < 0 || position_ + 2 > bytes_.size())
        throw GifEndOfData{};
    // Low byte first, as GIF stores its words.
    const int value = std::uint8_t(bytes_[position_]) | std::uint8_t(bytes_[position_ + 1]) << 8;
    position_ += 2;
    return value;
}

QByteArray GifByteCursor::ReadGifString(int n) {
    if (position_ < 0 || position_ + n > bytes_.size())
        return QByteArray(n, '\0');
    const QByteArray text = bytes_.sliced(position_, n).toByteArray();
    position_ += n;
    return text;
}

void GifByteCursor::ReadGifPalette(GifPalette& palette, int sizeCode) {
    const int count = 1 << sizeCode;
    if (position_ < 0 || position_ + 3 * count >= bytes_.size())
        throw GifEndOfData{};
    palette = GifPalette{};
    for (int i = 0; i < count; ++i) {
        const auto* rgb = reinterpret_cast<const std::uint8_t*>(bytes_.data() + position_ + 3 * i);
        // Only red, green and blue are set, so the alpha byte of each colour is 0.
        palette.colours[i] = QRgb(rgb[0]) << 16 | QRgb(rgb[1]) << 8 | rgb[2];
    }
    palette.count = count;
    position_ += 3 * count;
}

bool GifByteCursor::SkipSubBlocks() {
    // Each sub-block is a length byte n followed by n bytes. For 3, a, b, c, 0 the position goes
    // from 0 to 4 and stops on the 0.
    while (position_ >= 0 && position_ < bytes_.size() && bytes_[position_] != 0)
        position_ += std::uint8_t(bytes_[position_]) + 1;
    const bool terminated = position_ >= 0 && position_ < bytes_.size();
    // The step past the terminator happens even when none was found, which leaves the position
    // past the end.
    ++position_;
    return terminated;
}

} // namespace corvana

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace corvana {

struct GifPalette;

// A read position in GIF bytes that never reads outside them. Reading past the end throws
// GifEndOfData and leaves the position where it was.
struct GifEndOfData {};

class GifByteCursor {
public:
    explicit GifByteCursor(QByteArrayView bytes) : bytes_(bytes) {}

    qsizetype Position() const { return position_; }
    void MoveTo(qsizetype position) { position_ = position; }
    void Advance(qsizetype count) { position_ += count; }

    std::uint8_t ReadGifByte();
    int ReadGifWord();
    // n bytes as text; with fewer than n left, n zero bytes and the position unchanged.
    QByteArray ReadGifString(int n);
    // 2^sizeCode colours as red, green, blue; refused unless a byte still follows the table.
    void ReadGifPalette(GifPalette& palette, int sizeCode);
    // Moves past a chain of data sub-blocks and its terminator. Returns false when the data
    // ends before the terminator (the position is then past the end).
    bool SkipSubBlocks();

private:
    QByteArrayView bytes_;
    qsizetype position_ = 0;
};

} // namespace corvana

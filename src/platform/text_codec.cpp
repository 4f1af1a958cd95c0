/*
 * Converts between QString and GBK bytes with Qt's codecs and measures display width by encoding
 * characters one by one.
 */
#include "text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace corvana {

QByteArray ToGbk(QStringView text) {
    QStringEncoder encoder("GBK");
    return encoder.encode(text);
}

QString FromGbk(QByteArrayView bytes) {
    QStringDecoder decoder("GBK");
    return decoder.decode(bytes);
}

bool IsSingleByteChar(QStringView text) {
    Q_ASSERT(!text.isEmpty());
    const QChar first = text.front();
    // Any character below 0x80 is one GBK byte, so the encoder is skipped.
    if (first.unicode() < 0x80)
        return true;
    return ToGbk(QStringView(&first, 1)).size() == 1;
}

int DisplayColumns(QStringView text) {
    int columns = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        columns += IsSingleByteChar(text.mid(i, 1)) ? 1 : 2;
    return columns;
}

} // namespace corvana

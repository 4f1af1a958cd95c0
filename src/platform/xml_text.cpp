#include "platform/xml_text.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

namespace corvana {
namespace {

// The encoding the XML declaration at the start of text names; empty when it names none. The
// stream reader reads the declaration, so its rules for one apply; it stops right behind it.
QString DeclaredEncoding(const QString& text) {
    QXmlStreamReader reader(text);
    reader.readNext();
    return reader.documentEncoding().toString();
}

} // namespace

std::optional<QString> XmlText(const QByteArray& bytes) {
    QStringDecoder detected(
        QStringDecoder::encodingForData(bytes, u'<').value_or(QStringDecoder::Utf8));
    const QString text = detected(bytes);
    const QString declared = DeclaredEncoding(text);
    if (declared.isEmpty()) {
        if (detected.hasError())
            return std::nullopt;
        return text;
    }
    // The parser takes what the declared decoder gives, bytes it cannot decode becoming
    // replacement characters; a stored catalogue with one such byte has always been read.
    QStringDecoder decoder(declared.toLatin1().constData());
    if (!decoder.isValid())
        return std::nullopt;
    return QString(decoder(bytes));
}

} // namespace corvana

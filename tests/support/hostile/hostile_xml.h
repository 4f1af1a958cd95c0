#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace corvana::test {

// An encoding Qt's XML parsers read: how a text becomes bytes, with its byte-order mark, and
// the encoding its XML declaration names (none when the parser tells it from the first bytes).
struct XmlEncoding {
    const char* name;
    const char* converter;
    QByteArray byteOrderMark;
    const char* declared = nullptr;
    // Two characters whose bytes in this encoding read as "<?" and "?>" to a look at the bytes
    // as ASCII: between them, such a look sees one processing instruction, where the parser
    // sees text and markup. None where no character's bytes do.
    QString blindOpen;
    QString blindClose;
};

// UTF-8, UTF-16 and UTF-32 in both byte orders, with and without a byte-order mark or a
// declaration, and the declared GBK and UTF-7 (which writes the markup itself as letters).
const std::vector<XmlEncoding>& XmlEncodings();

// The text's bytes in the encoding, its declaration first when it has one.
QByteArray EncodedXml(const XmlEncoding& encoding, const QString& text);

// A hostile XML body with n repetitions of what makes it costly to parse: nesting, elements,
// attributes, long texts, comments, processing instructions, CDATA sections, document types
// and their entities.
struct HostileXmlShape {
    const char* name;
    std::function<QString(int n)> prolog;  // what stands before the root: a document type
    std::function<QString(int n)> content; // what the root holds
};

const std::vector<HostileXmlShape>& HostileXmlShapes();

// The shape with as many repetitions as cap bytes hold in the encoding, what the root holds
// between the encoding's blinding characters.
QByteArray HostileXmlAtTheCap(const XmlEncoding& encoding, const HostileXmlShape& shape,
                              qsizetype cap);

struct NamedXmlBody {
    QString name; // the shape "in" the encoding
    QByteArray bytes;
};

// Every shape in every encoding at the cap, shape by shape.
std::vector<NamedXmlBody> HostileXmlBodiesAtTheCap(qsizetype cap);

} // namespace corvana::test

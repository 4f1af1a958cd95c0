/*
 * Builds hostile XML bodies that are costly to parse, each encoded in one of several encodings and
 * sized to fit a byte cap. A shape gives a prolog and a root content for a repetition count n.
 * HostileText puts the content inside the root between the encoding's blinding characters, and
 * EncodedXml adds the declaration and byte-order mark. HostileXmlAtTheCap searches for a count
 * whose bytes stay within the cap, and HostileXmlBodiesAtTheCap pairs every shape with every
 * encoding. Both tables are function-local statics, built once on first use.
 */
#include "support/hostile/hostile_xml.h"

#include <QStringEncoder>
#include <algorithm>

namespace corvana::test {
namespace {

// Fills a shape's prolog or content where that part is empty; it ignores the count.
QString Nothing(int) {
    return {};
}

// One entity of 60 characters and one of 60 references to it: each reference to the second
// stands for 3600 characters, under the parser's limit for one entity.
const QString kSixtyBySixty =
    QStringLiteral("<!DOCTYPE r [<!ENTITY a \"%1\"><!ENTITY b \"%2\">]>")
        .arg(QStringLiteral("x").repeated(60), QStringLiteral("&a;").repeated(60));
// One entity of a thousand empty elements.
const QString kThousandElements =
    QStringLiteral("<!DOCTYPE r [<!ENTITY e \"%1\">]>").arg(QStringLiteral("<b/>").repeated(1000));

// Attribute names differ by index, so n=2 gives <e a0="" a1=""/>.
QString ManyAttributes(int n) {
    QString element = QStringLiteral("<e");
    for (int i = 0; i < n; ++i)
        element += QStringLiteral(" a%1=\"\"").arg(i);
    return element + "/>";
}

// The declarations name r, the root element HostileText writes, so all n of them apply to it.
QString AttributeListDeclarations(int n) {
    QString list;
    for (int i = 0; i < n; ++i)
        list += QStringLiteral(" a%1 CDATA #IMPLIED").arg(i);
    return "<!DOCTYPE r [<!ATTLIST r" + list + ">]>";
}

// With n=0 this is the fixed part of a body (prolog, root tags, blinding pair), which
// HostileXmlAtTheCap measures as its base.
QString HostileText(const XmlEncoding& encoding, const HostileXmlShape& shape, int n) {
    return shape.prolog(n) + "<r>" + encoding.blindOpen + shape.content(n) + encoding.blindClose +
           "</r>";
}

} // namespace

const std::vector<XmlEncoding>& XmlEncodings() {
    // Little-endian encodings take one pair and big-endian encodings the other, because the same
    // code unit's two bytes come out in opposite order; UTF-8, GBK and UTF-7 get none.
    const QString littleOpen = QStringLiteral("\u3F3C");
    const QString littleClose = QStringLiteral("\u3E3F");
    const QString bigOpen = QStringLiteral("\u3C3F");
    const QString bigClose = QStringLiteral("\u3F3E");
    static const std::vector<XmlEncoding> encodings = {
        {"UTF-8", "UTF-8", {}, nullptr, {}, {}},
        {"UTF-16LE without a byte-order mark", "UTF-16LE", {}, nullptr, littleOpen, littleClose},
        {"UTF-16BE with a byte-order mark", "UTF-16BE", "\xfe\xff", nullptr, bigOpen, bigClose},
        {"UTF-16LE declared", "UTF-16LE", {}, "UTF-16", littleOpen, littleClose},
        {"UTF-32LE", "UTF-32LE", {}, nullptr, littleOpen, littleClose},
        {"UTF-32BE", "UTF-32BE", {}, nullptr, bigOpen, bigClose},
        {"GBK declared", "GBK", {}, "GBK", {}, {}},
        {"UTF-7 declared", "UTF-7", {}, "UTF-7", {}, {}},
    };
    return encodings;
}

QByteArray EncodedXml(const XmlEncoding& encoding, const QString& text) {
    const QString declaration =
        encoding.declared == nullptr
            ? QString()
            : QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(encoding.declared);
    // The converter name chooses Qt's encoder; the declaration is encoded with the text, so in
    // UTF-16 or UTF-32 it also takes two or four bytes per character.
    QStringEncoder encoder(encoding.converter);
    // The byte-order mark is prepended as raw bytes outside the encoder.
    return encoding.byteOrderMark + QByteArray(encoder(declaration + text));
}

const std::vector<HostileXmlShape>& HostileXmlShapes() {
    static const std::vector<HostileXmlShape> shapes = {
        {"nested, never closed", Nothing, [](int n) { return QStringLiteral("<a>").repeated(n); }},
        {"nested and closed", Nothing,
         [](int n) {
             // n opening tags and then n closing tags give a well-formed body nested n deep.
             return QStringLiteral("<a>").repeated(n) + QStringLiteral("</a>").repeated(n);
         }},
        {"elements", Nothing, [](int n) { return QStringLiteral("<m/>").repeated(n); }},
        {"attributes", Nothing, ManyAttributes},
        {"one attribute value", Nothing,
         [](int n) { return "<e a=\"" + QStringLiteral("x").repeated(n) + "\"/>"; }},
        {"character data", Nothing, [](int n) { return QStringLiteral("x").repeated(n); }},
        {"a CDATA section", Nothing,
         [](int n) { return "<![CDATA[" + QStringLiteral("x").repeated(n) + "]]>"; }},
        {"empty CDATA sections", Nothing,
         [](int n) { return QStringLiteral("<![CDATA[]]>").repeated(n); }},
        {"comments", Nothing, [](int n) { return QStringLiteral("<!---->").repeated(n); }},
        {"text between comments", Nothing,
         [](int n) { return QStringLiteral("x<!---->").repeated(n); }},
        {"processing instructions", Nothing,
         [](int n) { return QStringLiteral("<?p?>").repeated(n); }},
        {"processing instructions before the root",
         [](int n) { return QStringLiteral("<?p?>").repeated(n); }, Nothing},
        {"entities of entities", [](int) { return kSixtyBySixty; },
         [](int n) { return QStringLiteral("&b;").repeated(n); }},
        {"an entity of a thousand elements", [](int) { return kThousandElements; },
         [](int n) { return QStringLiteral("&e;").repeated(n); }},
        {"attribute list declarations", AttributeListDeclarations, Nothing},
    };
    return shapes;
}

QByteArray HostileXmlAtTheCap(const XmlEncoding& encoding, const HostileXmlShape& shape,
                              qsizetype cap) {
    // The bytes grow about evenly with the repetitions: a first guess from a sample, then
    // fewer in proportion to the bytes over the cap until the body fits.
    constexpr int kSample = 1024;
    // The bytes that do not grow with n: declaration, mark, prolog(0), root tags and blinding
    // pair.
    const qsizetype base = EncodedXml(encoding, HostileText(encoding, shape, 0)).size();
    // Averaging over 1024 repetitions smooths out repetitions of uneven size, such as attribute
    // names that lengthen as their index grows.
    const double perRepetition =
        static_cast<double>(EncodedXml(encoding, HostileText(encoding, shape, kSample)).size() -
                            base) /
        kSample;
    // For example, cap 1,000,000, base 100 and 4 bytes per repetition give n = 249,975.
    int n = static_cast<int>(static_cast<double>(cap - base) / perRepetition);
    QByteArray body = EncodedXml(encoding, HostileText(encoding, shape, n));
    // If a body of 1,010,000 bytes overshoots a cap of 1,000,000 at n = 250,000, the next n is
    // about 247,524; taking the minimum with n - 1 makes n fall by at least one each pass.
    while (body.size() > cap) {
        n = std::min(n - 1, static_cast<int>(n * static_cast<double>(cap) / body.size()));
        body = EncodedXml(encoding, HostileText(encoding, shape, n));
    }
    // The body fits the cap but can fall short of it by up to the last reduction.
    return body;
}

// The 15 shapes times the 8 encodings give 120 bodies, grouped by shape.
std::vector<NamedXmlBody> HostileXmlBodiesAtTheCap(qsizetype cap) {
    std::vector<NamedXmlBody> bodies;
    for (const HostileXmlShape& shape : HostileXmlShapes()) {
        for (const XmlEncoding& encoding : XmlEncodings())
            bodies.push_back({QStringLiteral("%1 in %2").arg(shape.name, encoding.name),
                              HostileXmlAtTheCap(encoding, shape, cap)});
    }
    return bodies;
}

} // namespace corvana::test

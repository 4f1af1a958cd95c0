#include "platform/bounded_xml.h"

#include "platform/xml_text.h"

#include <QStringView>
#include <QXmlStreamReader>

namespace corvana {
namespace {

// Skips from `at` past the first `end` that follows; false when there is none.
bool SkipPast(QStringView text, qsizetype& at, QStringView end) {
    const qsizetype found = text.indexOf(end, at);
    if (found < 0)
        return false;
    at = found + end.size();
    return true;
}

// What the stream reader takes more than linear time over before it reports it, looked for
// first: it checks a start tag's attributes against each other before it reports the tag, and
// reads a document type's declarations (entities, attribute lists) before it reports that.
// So a start tag with more attributes than the bound, and any document type, are refused here.
// Each attribute needs an "=" outside its quotes; comments, CDATA sections and processing
// instructions are passed over as the reader passes over them. Characters that are not
// well-formed are left to the reader, which refuses them at the first fault.
bool NoDocumentTypeAndFewAttributes(QStringView text, int attributes) {
    const qsizetype size = text.size();
    qsizetype at = 0;
    while (at < size) {
        const qsizetype open = text.indexOf(u'<', at);
        if (open < 0 || open + 1 >= size)
            return true;
        at = open + 1;
        const QStringView markup = text.sliced(open);
        const QChar kind = text[at];
        if (markup.startsWith(u"<!--")) {
            if (!SkipPast(text, at, u"-->"))
                return true;
        } else if (markup.startsWith(u"<![CDATA[")) {
            if (!SkipPast(text, at, u"]]>"))
                return true;
        } else if (kind == u'!') {
            return false;
        } else if (kind == u'?') {
            if (!SkipPast(text, at, u"?>"))
                return true;
        } else if (kind != u'/') {
            int equals = 0;
            while (at < size && text[at] != u'>') {
                const QChar c = text[at];
                if (c == u'"' || c == u'\'') {
                    const qsizetype close = text.indexOf(c, at + 1);
                    if (close < 0)
                        return true;
                    at = close + 1;
                } else {
                    if (c == u'=' && ++equals > attributes)
                        return false;
                    ++at;
                }
            }
        }
    }
    return true;
}

// Whether the token makes a node of the document: the DOM parser builds one of each element,
// comment, processing instruction and CDATA section, and of each run of text that is not only
// white space.
bool MakesANode(const QXmlStreamReader& reader) {
    switch (reader.tokenType()) {
    case QXmlStreamReader::StartElement:
    case QXmlStreamReader::Comment:
    case QXmlStreamReader::ProcessingInstruction:
    case QXmlStreamReader::EntityReference:
        return true;
    case QXmlStreamReader::Characters:
        return reader.isCDATA() || !reader.isWhitespace();
    default:
        return false;
    }
}

// One pass of the stream reader over the characters, as the DOM parser will read them,
// stopping at the first bound: the nodes and the elements' depth, each attribute value and each
// run of character data (CDATA sections and entity references within it included). White space
// between two nodes builds nothing, and there is at most one run of it between two.
bool WithinBounds(const QString& text, const XmlBounds& bounds) {
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    int nodes = 0;
    qsizetype run = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (MakesANode(reader) && ++nodes > bounds.nodes)
            return false;
        if (token == QXmlStreamReader::Characters) {
            run += reader.text().size();
            if (run > bounds.textSize)
                return false;
            continue;
        }
        run = 0;
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            if (++depth > bounds.depth)
                return false;
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                if (attribute.value().size() > bounds.textSize)
                    return false;
            }
        }
    }
    return !reader.hasError();
}

} // namespace

std::optional<QDomDocument> ReadBoundedXml(const QByteArray& bytes, const XmlBounds& bounds) {
    const std::optional<QString> text = XmlText(bytes);
    if (!text || !NoDocumentTypeAndFewAttributes(*text, bounds.attributes) ||
        !WithinBounds(*text, bounds))
        return std::nullopt;
    QDomDocument document;
    if (!document.setContent(*text) || document.documentElement().isNull())
        return std::nullopt;
    return document;
}

QHash<QString, QDomElement> ChildElementsByName(const QDomElement& parent) {
    QHash<QString, QDomElement> children;
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (!children.contains(child.tagName()))
            children.insert(child.tagName(), child);
    }
    return children;
}

} // namespace corvana

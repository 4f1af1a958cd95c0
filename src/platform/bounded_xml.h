#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace corvana {

// What one XML document may hold at most. Each file format the client reads states the bounds
// that its own content needs, with room to spare.
struct XmlBounds {
    int depth = 0; // element nesting, the root element being 1
    // Nodes the parser builds, in all: elements, runs of text, CDATA sections, comments and
    // processing instructions, the ones around the root included.
    int nodes = 0;
    int attributes = 0;     // attributes of one element
    qsizetype textSize = 0; // characters of one attribute value or one run of character data
};

// The document, when bytes are well-formed XML within bounds that declares no document type
// (so no entity of its own); none otherwise. The bytes are decoded once, as the parser decodes
// them (UTF-16 and UTF-32 told from the first bytes, or the encoding the declaration names),
// and the bounds are counted on those characters as the parser reads them, before the DOM is
// built from the same characters: a document past one is refused at its first, so time and
// memory stay in proportion to the bytes whatever their shape and encoding. The DOM parser
// alone slows down with the square of the nesting depth, the stream parser with the square of
// an element's attributes, and a document type's entities multiply what the bytes hold.
std::optional<QDomDocument> ReadBoundedXml(const QByteArray& bytes, const XmlBounds& bounds);

// The child elements of parent by tag name, the first of each name, found in one pass: formats
// that number their children ("m1", "m2", ...) look each one up without walking the others.
QHash<QString, QDomElement> ChildElementsByName(const QDomElement& parent);

} // namespace corvana

#include "platform/bounded_xml.h"

#include <QByteArrayView>

namespace corvana {
namespace {

// Skips from `at` past the first `end` that follows; false when there is none.
bool SkipPast(QByteArrayView bytes, qsizetype& at, QByteArrayView end) {
    const qsizetype found = bytes.indexOf(end, at);
    if (found < 0)
        return false;
    at = found + end.size();
    return true;
}

// A look at the markup before the parser sees it, counting what the bounds limit: the DOM
// parser takes time with the square of the nesting depth and of an element's attributes, so
// nothing past a bound may reach it. Every attribute needs an "=" outside its quotes, and in a
// well-formed document the start and end tags give the elements and their depth, so these
// counts bound what the parser would build. A document type is refused here too. Bytes that
// are not well-formed are left to the parser, which refuses them at the first fault, after
// the part that was counted.
bool MarkupWithinBounds(QByteArrayView bytes, const XmlBounds& bounds) {
    const qsizetype size = bytes.size();
    int depth = 0;
    int elements = 0;
    qsizetype at = 0;
    while (at < size) {
        const qsizetype open = bytes.indexOf('<', at);
        if ((open < 0 ? size : open) - at > bounds.textSize)
            return false;
        if (open < 0 || open + 1 >= size)
            return true;
        at = open + 1;
        const QByteArrayView markup = bytes.sliced(open);
        if (bytes[at] == '!') {
            if (markup.startsWith("<!--")) {
                if (!SkipPast(bytes, at, "-->"))
                    return true;
            } else if (markup.startsWith("<![CDATA[")) {
                if (!SkipPast(bytes, at, "]]>"))
                    return true;
                if (at - open - 12 > bounds.textSize)
                    return false;
            } else {
                return false;
            }
        } else if (bytes[at] == '?') {
            if (!SkipPast(bytes, at, "?>"))
                return true;
        } else if (bytes[at] == '/') {
            --depth;
            if (!SkipPast(bytes, at, ">"))
                return true;
        } else {
            if (++elements > bounds.elements)
                return false;
            int equals = 0;
            while (at < size && bytes[at] != '>') {
                const char c = bytes[at];
                if (c == '"' || c == '\'') {
                    const qsizetype close = bytes.indexOf(c, at + 1);
                    if (close < 0)
                        return true;
                    if (close - at - 1 > bounds.textSize)
                        return false;
                    at = close + 1;
                } else {
                    if (c == '=' && ++equals > bounds.attributes)
                        return false;
                    ++at;
                }
            }
            if (at >= size)
                return true;
            if (bytes[at - 1] != '/' && ++depth > bounds.depth)
                return false;
            ++at;
        }
    }
    return true;
}

} // namespace

std::optional<QDomDocument> ReadBoundedXml(const QByteArray& bytes, const XmlBounds& bounds) {
    if (!MarkupWithinBounds(bytes, bounds))
        return std::nullopt;
    QDomDocument document;
    if (!document.setContent(bytes) || document.documentElement().isNull())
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

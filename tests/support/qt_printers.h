/*
 * Printers that GoogleTest finds for Qt strings, byte arrays, sizes, points and rects; they sit in
 * Qt's namespace so argument-dependent lookup reaches them beside the types.
 */
#pragma once

// Lets gtest print Qt strings and byte arrays readably in failure messages.
#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
// The size comes first, then the bytes in hex, space-separated: "ab" prints as QByteArray(2) 61
// 62.
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << "QByteArray(" << bytes.size() << ") " << bytes.toHex(' ').toStdString();
}
inline void PrintTo(const QSize& size, std::ostream* os) {
    *os << size.width() << "x" << size.height();
}
inline void PrintTo(const QPoint& point, std::ostream* os) {
    *os << "(" << point.x() << ", " << point.y() << ")";
}
inline void PrintTo(const QRect& rect, std::ostream* os) {
    *os << "(" << rect.x() << ", " << rect.y() << ") " << rect.width() << "x" << rect.height();
}
QT_END_NAMESPACE

#pragma once

#include <QString>
#include <QtGlobal>

namespace corvana {

// The rules text's file, in the program's own folder.
inline constexpr char kRulesFileName[] = "rule.ini";

// The largest rules file read: the window shows some twenty-five lines of about twenty
// characters (under 1 KiB) and never scrolls, and the label lays its whole text out again at
// every repaint.
inline constexpr qint64 kMaxRulesBytes = 32 * 1024;

// The file as GBK text, with each line break (CR LF, LF or CR) as one new line. A missing or
// unreadable file, one over kMaxRulesBytes, and a link in its place (not followed: the
// program's folder may be the data folder, which others may write in) give an empty text.
QString ReadRulesText(const QString& path);

} // namespace corvana

#pragma once

#include <QString>

namespace corvana {

// The rules text's file, in the program's own folder.
inline constexpr char kRulesFileName[] = "rule.ini";

// The text is read from the file's first bytes only: the window shows some twenty-five lines
// of about twenty characters and never scrolls, and the label lays its whole text out again at
// every repaint, so what lies further would cost memory and drawing time and never show.
inline constexpr qint64 kMaxRulesBytes = 32 * 1024;

// The file as GBK text, with each line break (CR LF, LF or CR) as one new line. A
// missing or unreadable file gives an empty text.
QString ReadRulesText(const QString& path);

} // namespace corvana

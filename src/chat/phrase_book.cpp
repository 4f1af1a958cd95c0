/*
 * Reads both phrase sections into memory on the first request for either list, then serves lines
 * by list, or by list and 1-based number.
 */
#include "chat/phrase_book.h"

#include "platform/ini_file.h"
#include "platform/leading_number.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

namespace corvana {
namespace {

// Any value but List2 maps to the first slot.
int ListIndex(PhraseList list) {
    return list == PhraseList::List2 ? 1 : 0;
}

QString Section(PhraseList list) {
    return QStringLiteral("Phrase%1").arg(static_cast<int>(list));
}

} // namespace

int PhraseCount(const QString& num) {
    // Under the default rounding mode "2.5" gives 2 and "3.5" gives 4; "300" passes the 16-bit
    // check and is then capped at 255.
    const double rounded = std::nearbyint(LeadingNumber(num));
    // A count beyond 16 bits was never taken: the lines of such a list stay unread.
    if (rounded < 0 || rounded > std::numeric_limits<qint16>::max())
        return 0;
    return std::min(static_cast<int>(rounded), PhraseBook::kMaxLines);
}

const QStringList& PhraseBook::Lines(PhraseList list) {
    Load();
    return lists_[ListIndex(list)];
}

QString PhraseBook::Phrase(PhraseList list, int lineNumber) {
    const QStringList& lines = Lines(list);
    if (lineNumber < 1 || lineNumber > lines.size())
        return {};
    return lines[lineNumber - 1];
}

void PhraseBook::Load() {
    if (loaded_)
        return;
    // Set before reading, so a missing or unreadable file is not tried again on later calls and
    // the lists stay empty.
    loaded_ = true;
    if (!QFileInfo::exists(path_))
        return;
    const IniSnapshot ini = classIniFile(path_, kMaxFileBytes).Read();
    for (PhraseList list : {PhraseList::List1, PhraseList::List2}) {
        const QString section = Section(list);
        const int count = PhraseCount(ini.GetIniKey(section, QStringLiteral("num")));
        QStringList& lines = lists_[ListIndex(list)];
        // Keys 1 to count are read in order, so line i of the section lands at index i - 1.
        for (int i = 1; i <= count; ++i)
            lines.append(ini.GetIniKey(section, QString::number(i)));
    }
}

} // namespace corvana

/*
 * Saves and restores a hand's settlement sheet in an INI file, one section per hand number.
 * SaveHandRecord writes names, heads, each list's count and its lines under keys built by Section,
 * CountKey and LineKey; LoadHandRecord reads the whole file once and looks up the same keys, so
 * both must build them alike.
 */
#include "rules/settle/hand_record.h"

#include "platform/ini_file.h"
#include "rules/settle/settle_sheet.h"

#include <algorithm>

namespace corvana {
namespace {

QString Section(int hand) {
    return QStringLiteral("juNum:") + QString::number(hand);
}

QString CountKey(int list) {
    return QStringLiteral("count( %1 )").arg(list);
}

QString LineKey(int list, int line) {
    return CountKey(list) + QStringLiteral("( %1 )").arg(line);
}

// The whole-number part of the leading number of a count value, kept in 0..kMaxStoredLines.
int StoredCount(const QString& text) {
    int i = 0;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        i = 1;
    qint64 value = 0;
    // Digits are read only while the value is at most 2000, so it cannot overflow: "12abc" gives
    // 12, "99999" stops at 9999 and gives 2000, "abc" gives 0.
    for (; i < text.size() && text[i].isDigit() && value <= kMaxStoredLines; ++i)
        value = value * 10 + text[i].digitValue();
    // Any negative count reads as 0, leaving the list empty.
    return negative ? 0 : static_cast<int>(std::min<qint64>(value, kMaxStoredLines));
}

} // namespace

void HandHistory::SaveHandRecord(int hand, const SheetNames& names, const SheetLists& lists) const {
    QList<classIniFile::IniEntry> entries;
    for (int i = 0; i < 4; ++i) {
        entries.append({QStringLiteral("name( %1 )").arg(i), names[i].Name});
        entries.append({QStringLiteral("PicIndex( %1 )").arg(i), names[i].PicIndex});
    }
    for (int j = 0; j < kSheetLists; ++j) {
        entries.append({CountKey(j), QString::number(lists[j].size())});
        for (int k = 0; k < lists[j].size(); ++k)
            entries.append({LineKey(j, k), lists[j][k]});
    }
    classIniFile(path_, kMaxHandHistoryBytes).WriteIniKeys(Section(hand), entries);
}

std::optional<std::array<QRgb, 4>> HandHistory::LoadHandRecord(int hand, SheetLists& lists,
                                                               const HandMarkTable& marks,
                                                               int curJuNum) const {
    if (hand == 0)
        return std::nullopt;
    const IniSnapshot ini = classIniFile(path_, kMaxHandHistoryBytes).Read();
    const QString section = Section(hand);
    for (int j = 0; j < kSheetLists; ++j) {
        const QString countText = ini.GetIniKey(section, CountKey(j));
        // A missing count ends the load: earlier lists hold the stored sheet, this and later lists
        // keep their old contents.
        if (countText.isEmpty())
            return std::nullopt;
        const int count = StoredCount(countText);
        QStringList& list = lists[j];
        // Padding with spaces and then resizing makes the list exactly count long, growing or
        // shrinking it.
        while (list.size() < count)
            list.append(QStringLiteral(" "));
        list.resize(count);
        for (int k = 0; k < count; ++k) {
            const QString line = ini.GetIniKey(section, LineKey(j, k));
            // A missing or empty line is kept as a single space.
            list[k] = line.isEmpty() ? QStringLiteral(" ") : line;
        }
    }
    // A negative hand still has its lists filled before this check, but gives no colours.
    if (curJuNum >= 200 || hand < 0 || hand >= kMarkedHands)
        return std::nullopt;
    std::array<QRgb, 4> colours{};
    for (int i = 0; i < 4; ++i)
        colours[i] = marks[i][hand] ? kSheetZeroGreen : kSheetWinRed;
    return colours;
}

} // namespace corvana

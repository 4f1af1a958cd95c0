#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

namespace corvana {

inline constexpr int kSheetLists = 8; // four seats' sheets, then their final lines
using SheetLists = std::array<QStringList, kSheetLists>;

// The nickname and head of a seat as the sheet shows them.
struct SheetName {
    QString Name;
    QString PicIndex; // head index as decimal text, possibly empty
};
using SheetNames = std::array<SheetName, 4>;

// Marks of zero results per seat and hand number 0 to 200.
inline constexpr int kMarkedHands = 201;
using HandMarkTable = std::array<std::array<bool, kMarkedHands>, 4>;

// Counts read back from the file are kept in this range, so a damaged file cannot make the
// client build huge lists.
inline constexpr int kMaxStoredLines = 2000;

// The hand history is read whole up to this size. A hand takes some 5 KiB, so it holds some
// 3000 hands of one run; a larger file reads as missing and is no longer written.
inline constexpr qint64 kMaxHandHistoryBytes = 16 * 1024 * 1024;

// The hand history file "info.qx": one INI section per hand number with the names, heads and
// the eight lists of that hand's sheet.
class HandHistory {
public:
    explicit HandHistory(QString path) : path_(std::move(path)) {}

    // Writes section "juNum:" & hand from the names and the lists.
    void SaveHandRecord(int hand, const SheetNames& names, const SheetLists& lists) const;

    // Puts the stored sheet of hand into lists, list by list, stopping at the first list whose
    // count is missing; hand 0 does nothing. Gives the name colours from the marks when the
    // whole sheet was read and fewer than 200 hands were settled, else nothing.
    std::optional<std::array<QRgb, 4>>
    LoadHandRecord(int hand, SheetLists& lists, const HandMarkTable& marks, int curJuNum) const;

private:
    QString path_;
};

} // namespace corvana

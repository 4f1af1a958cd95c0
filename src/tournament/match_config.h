#pragma once

#include "platform/bounded_xml.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace corvana {

// One tournament definition as the configuration file holds it (element m1 .. mn of
// matchinfo): texts as written, numbers as their whole values.
struct MatchConfigDef {
    qint32 MId = 0; // id
    QString MName;  // na
    QString rm;     // reminder
    qint16 mtype = 0;
    QString ex;     // entry fee as written, items "type:amount"
    qint32 ut = 0;  // one end of the player-number range
    qint32 utl = 0; // the other end
    QString des;    // description
    QString rl;     // rules
    QString pz;     // prizes as written, never empty
};

// One stake-limit row (roomchipnum1 .. roomchipnumn of room_chip). A row the file leaves out
// stays empty: Present false, no room, no limit.
struct RoomChipRow {
    bool Present = false;
    QString Room; // a room number as text, or "other"
    qint32 Num = 0;
};

// A configuration file. RoomChips is empty when the file has no room_chip element, so the stake
// limits read earlier stay; Defs is empty when the tournament list was refused, else it holds at
// least one definition.
struct MatchConfigFile {
    std::optional<std::vector<RoomChipRow>> RoomChips;
    std::vector<MatchConfigDef> Defs;
};

// The largest configuration the client downloads or reads; real ones take a few KiB.
inline constexpr qint64 kMaxMatchConfigBytes = 256 * 1024;

// What the configuration's XML may hold: a root, its room_chip and matchinfo, their rows and
// definitions of ten attributes each, and texts of a panel's few lines. Real configurations
// hold a few dozen definitions. An entry fee has at most kMaxFeeItems items and the prizes of a
// definition at most kMaxPrizeParts groups and items in all; real ones have a few.
inline constexpr XmlBounds kMatchConfigBounds{
    .depth = 8, .nodes = 128, .attributes = 16, .textSize = 2048};
inline constexpr int kMaxFeeItems = 16;
inline constexpr int kMaxPrizeParts = 64;

// Reads a configuration. Bytes that are no XML within the bounds, or whose room_chip has no n, a
// row without id or num or a number outside its width, are refused as a whole: the caller keeps
// everything it had. A tournament list with no matchinfo, a matchinfo n of 0 or below, a missing
// m element, a missing attribute, an mtype that is no number, an empty pz, more fee items or
// prize parts than the bounds allow or a number outside its width is refused alone: the stake
// rows before it are still given.
std::optional<MatchConfigFile> ReadMatchConfig(const QByteArray& bytes);

} // namespace corvana

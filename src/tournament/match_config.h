#pragma once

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

// Reads the configuration file at path. A file that cannot be read or parsed, or whose room_chip
// has no n, a row without id or num or a number outside its width, is refused as a whole: the
// caller keeps everything it had. A tournament list with no matchinfo, a matchinfo n of 0 or
// below, a missing m element, a missing attribute, an mtype that is no number, an empty pz or a
// number outside its width is refused alone: the stake rows before it are still given.
std::optional<MatchConfigFile> ReadMatchConfigFile(const QString& path);

} // namespace corvana

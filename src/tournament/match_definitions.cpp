/*
 * Turns a parsed configuration file into the tournament tables: each definition is copied with its
 * fee text and prize table derived from the goods catalogue, and the stake rows become the room
 * stake limits. Both tables keep an empty element 0, so entries start at index 1.
 */
#include "tournament/match_definitions.h"

#include "tournament/fee_text.h"
#include "tournament/match_config.h"
#include "tournament/prize_table_text.h"

namespace corvana {
namespace {

MatchDef DefinitionOf(const MatchConfigDef& read, const GoodsState& goods) {
    return {.MId = read.MId,
            .MName = read.MName,
            .ex = read.ex,
            .FeeText = BuildFeeText(read.ex, goods),
            .utl = read.utl,
            .ut = read.ut,
            .des = read.des,
            .rl = read.rl,
            .pz = read.pz,
            .PrizeTab = PrizeTableFromPz(read.pz, goods),
            .mtype = read.mtype,
            .rm = read.rm};
}

std::vector<RoomChip> StakeLimitsOf(const std::vector<RoomChipRow>& rows) {
    std::vector<RoomChip> table(1);
    for (const RoomChipRow& row : rows)
        table.push_back({.Room = row.Room, .Num = row.Num});
    return table;
}

} // namespace

bool GetAllMatch(ClientState& state, const QByteArray& bytes) {
    const std::optional<MatchConfigFile> file = ReadMatchConfig(bytes);
    if (!file)
        return false;
    if (file->RoomChips)
        state.match.RoomChipTab = StakeLimitsOf(*file->RoomChips);
    // An empty definition list gives false after the stake limits were already replaced, and
    // leaves the old definitions in place.
    if (file->Defs.empty())
        return false;
    std::vector<MatchDef>& all = state.tournament.AllMatch;
    all.assign(1, MatchDef{});
    for (const MatchConfigDef& read : file->Defs)
        all.push_back(DefinitionOf(read, state.goods));
    return true;
}

} // namespace corvana

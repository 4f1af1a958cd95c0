#pragma once

#include "protocol/game_packet.h"
#include "protocol/prize_ranking_message.h"

#include <QString>
#include <QtGlobal>

namespace corvana {

struct ClientState;
struct GoodsState;
struct PrizeRankingState;
class MainForm;
class PictureBox;

// When a win happened: 1970-01-01 08:00 plus time seconds, as "MM-dd hh:mm".
QString PrizeSortTimeText(qint32 time);

// The goods column of one row: name, count and unit of each entry the catalogue knows, each
// followed by a blank. The search starts at the catalogue's empty entry 0, so id 0 never shows.
QString GetPrizeGoodsText(const GoodsState& goods, const PrizeSort& record);

// Paints the rows into the panel over its own picture (title and column heads): the nine newest
// wins down to the first empty slot, the last BigPrizeCount rows giving way to the big prizes
// once the list reaches them. The picture and the texts keep their pixels whatever the layout
// scale, so the heads stay over their columns; a smaller panel cuts off their right part.
void DrawPrizeSort(PictureBox& panel, const PrizeRankingState& ranking, const GoodsState& goods,
                   const std::array<quint32, 4>& rankColours);

// The ranking button: closes an open panel; otherwise asks the server for what is new (the
// whole ranking the first time, then wins newer than the newest known when the ranking
// changed or is still empty), paints the cached rows and opens the panel on top.
void bt_prizesort_Click(MainForm& form, ClientState& state);

// The pointer on the ranking button gives it its hover look, once.
void bt_prizesort_MouseMove(MainForm& form);
// The pointer off the ranking button gives it its normal look back.
void ResetPrizeRankingButton(MainForm& form);

// MSG_PRIZE_RANKING: records of kind 4 merged into the ranking, the changed mark kept, the
// panel repainted when it is open.
void GetPrizeSort(MainForm& form, ClientState& state, const GamePacket& Msg);

} // namespace corvana

#pragma once

#include "protocol/game_packet.h"

namespace corvana {

struct ClientState;
struct GoodsSteps;
class MainForm;

// MSG_GOODS_LIST: the owned goods replaced; the goods button enabled, shown and raised unless it
// already is enabled and visible; the stacks rebuilt and the goods window told; the owned stake
// goods shown on the prize bar and the saved stake applied; the jackpot of the room asked for.
void GoodsList(ClientState& state, MainForm& form, const GoodsSteps& steps, const GamePacket& Msg);

// MSG_GOODS_UPDATE: one owned goods changed; the stacks rebuilt and the goods window told. A
// change of the stake goods applies the saved stake again when fewer are owned than the box
// shows, or more are owned and the box differs from the saved stake; fewer owned also leaves the
// stake alone at the next settlement or start. The owned count is shown on the prize bar.
void GoodsUpdate(ClientState& state, MainForm& form, const GoodsSteps& steps,
                 const GamePacket& Msg);

} // namespace corvana

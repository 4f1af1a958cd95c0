#pragma once

#include "protocol/game_packet.h"

namespace corvana {

struct ClientState;
struct GoodsSteps;
class MainForm;

// MSG_GOODS_LIST: the owned goods replaced; the goods button enabled, shown and raised unless it
// already is enabled and visible; the stacks rebuilt and the goods window told; the jackpot of
// the room asked for.
void GoodsList(ClientState& state, MainForm& form, const GoodsSteps& steps, const GamePacket& Msg);

// MSG_GOODS_UPDATE: one owned goods changed; the stacks rebuilt and the goods window told.
void GoodsUpdate(ClientState& state, const GoodsSteps& steps, const GamePacket& Msg);

} // namespace corvana

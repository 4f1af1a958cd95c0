#pragma once

#include "protocol/net_state.h"
#include "rules/seats.h"
#include "state/connection_settings.h"
#include "state/game_state.h"
#include "state/hand_table_state.h"
#include "state/image_res_tables.h"
#include "state/prize_ranking_state.h"
#include "state/prize_state.h"
#include "state/seating_state.h"
#include "state/session_state.h"
#include "state/settle_state.h"
#include "state/sound_files.h"
#include "state/table_state.h"

namespace corvana {

// Everything the handlers share. The composition root owns the one instance and hands it down
// by reference; tests build their own. Members start at their start values.
struct ClientState {
    ConnectionSettings connection;
    SessionState session;
    PumpState pump;
    NetState net;
    Seats seats;
    SeatingState seating;
    HandTableState view;
    HandState hand;
    SettleState settle;
    ClockState clock;
    ChatState chat;
    SoundResources sounds;
    ImageResTables pictures;
    ShopState shop;
    PrizeState prize;
    PrizeRankingState prizeRanking;
    GoodsState goods;
    MatchState match;
    TournamentState tournament;
    ShuffleState shuffle;
    TableState table;
};

} // namespace corvana

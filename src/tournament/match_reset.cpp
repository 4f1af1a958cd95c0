/*
 * Resets all tournament state to defaults and clears the player's goods lists.
 */
#include "tournament/match_reset.h"

namespace corvana {

void initMatchData(ClientState& state) {
    state.tournament = TournamentState{};
    state.goods.MyGoods.clear();
    state.goods.MyGoodsStacks.clear();
}

} // namespace corvana

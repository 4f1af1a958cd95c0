#include "sample_ranking.h"

#include "protocol/message_catalogue.h"
#include "shop/prize_ranking_panel.h"
#include "state/client_state.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/stand_in_winnings.h"

namespace corvana {

void ShowSampleRanking(MainForm& form, ClientState& state) {
    constexpr int kHands = 8;
    test::StandInWinnings winnings;
    for (int hand = 1; hand <= kHands; ++hand)
        winnings.AfterHand(hand);
    const std::vector<test::StandInWin>& wins = winnings.Wins();
    // Walks the wins in reverse of their stored order; each packet is of kind 4 and carries a
    // single record (n = 1).
    for (auto win = wins.rbegin(); win != wins.rend(); ++win) {
        GamePacket packet = test::ServerPacket(MSG_PRIZE_RANKING).Set("kind", 4).Set("n", 1);
        test::WritePrizeRecord(packet, 19, *win);
        GetPrizeSort(form, state, packet);
    }
    bt_prizesort_Click(form, state);
}

} // namespace corvana

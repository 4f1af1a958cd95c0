/*
 * Prepares the next hand at most once while the session's TablePrepared flag is unset, and shows
 * the seat shuffle only when it was both wanted and deferred.
 */
#include "play/next_hand.h"

#include "play/shuffle_display.h"
#include "play/table_context.h"
#include "play/table_reset.h"
#include "state/client_state.h"

namespace corvana {

void PrepareTableOnce(TableContext& ctx) {
    if (ctx.state.session.TablePrepared)
        return;
    ClearTableView(ctx);
    ResetGameDataFull(ctx);
    ctx.state.session.TablePrepared = true;
}

void ShowAnnouncedShuffle(TableContext& ctx) {
    ShuffleState& shuffle = ctx.state.shuffle;
    if (!shuffle.ShuffleWanted || !shuffle.ShuffleDeferred)
        return;
    ShowShuffleDisplay(ctx);
    // Clearing the wish makes a second call return at the guard instead of showing the display
    // again.
    shuffle.ShuffleWanted = false;
}

} // namespace corvana

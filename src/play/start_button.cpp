#include "play/start_button.h"

#include "play/next_hand.h"
#include "play/table_context.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

namespace corvana {

void StartButton_Click(TableContext& ctx, const StartClickSteps& steps) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    if (state.table.AnNiuBlocked[kStartButton])
        return;
    state.session.FirstStart = false;
    if (form.AnNiu.Exists(kStartButton))
        LoadGifEntry(form.AnNiu[kStartButton], state.pictures.AnNiuPicId[kStartNormalPicture]);
    if (form.OK.Exists(0)) {
        form.OK[0].show();
        ZOrder(form.OK[0]);
    }
    state.clock.NextHandClock = false;
    form.Time_Img.hide();
    form.Number.hide();
    state.table.AnNiuBlocked[kStartButton] = true;

    if (state.seating.LeaveOnStart) {
        state.seating.LeaveOnStart = false;
        // The leave resets the table and its wait runs events, in which the lobby may already
        // seat the player elsewhere: a stake, a ready message or a cleared table now would
        // belong to the next table, before its login.
        steps.leaveTable();
        return;
    }
    PrepareTableOnce(ctx);
    steps.resendStake();
    steps.StopJadeNum();
    ShowAnnouncedShuffle(ctx);
}

} // namespace corvana

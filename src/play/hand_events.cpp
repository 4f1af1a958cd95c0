#include "hand_events.h"

#include "play/calling.h"
#include "play/deal.h"
#include "play/table_context.h"
#include "state/client_state.h"
#include "table/frm_other_exit.h"
#include "table/main_form.h"

namespace corvana {

void ConnectHandEvents(TableContext& ctx) {
    MainForm& form = ctx.form;
    QObject::connect(&form.trmMovePai, &VbTimer::Timer, &form, [&ctx] { trmMovePai_Timer(ctx); });
    for (int k = 0; k <= 2; ++k) {
        QObject::connect(&form.Img_3[k].Mouse(), &MouseEvents::Click, &form,
                         [&ctx, k] { Img_3_Click(ctx, k); });
    }
    // Cancelling the notice keeps the player at the table until the next start click.
    QObject::connect(&ctx.otherExit, &frmOtherExit::Cancelled, &ctx.otherExit, [&ctx] {
        ctx.state.seating.LeaveOnStart = true;
        ctx.otherExit.close();
    });
}

} // namespace corvana

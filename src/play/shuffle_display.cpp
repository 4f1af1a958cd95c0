/*
 * Puts the seat-shuffle display up and takes it down. Showing brings picture and caption to the
 * front, starts TimerShuffle at 300 ms from the first text and restarts the step count; taking it
 * down hides both, stops the timer and clears the wanted, shown and advert flags.
 */
#include "play/shuffle_display.h"

#include "play/table_context.h"
#include "state/client_state.h"
#include "table/advert_panes.h"
#include "table/main_form.h"

namespace corvana {

void ShowShuffleDisplay(TableContext& ctx) {
    MainForm& form = ctx.form;
    ShuffleState& shuffle = ctx.state.shuffle;
    form.ImgShuffle.show();
    ZOrder(form.ImgShuffle);
    form.LblShuffle.show();
    ZOrder(form.LblShuffle);
    form.TimerShuffle.setInterval(300);
    form.TimerShuffle.setEnabled(true);
    form.LblShuffle.setCaption(shuffle.ShuffleText[0]);
    ShowShuffleAdvert(form, ctx.state.seating);
    shuffle.ShuffleShown = true;
    // The step restarts at 0 to match ShuffleText[0] now in the caption.
    shuffle.ShuffleStep = 0;
}

void TakeShuffleDown(MainForm& form, ClientState& state) {
    form.LblShuffle.hide();
    form.ImgShuffle.hide();
    form.TimerShuffle.setEnabled(false);
    state.shuffle.ShuffleWanted = false;
    state.shuffle.ShuffleShown = false;
    state.seating.AdvertShown = false;
    form.WebBrowser2.hide();
}

} // namespace corvana

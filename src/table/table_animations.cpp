/*
 * Timer ticks for two table animations: the start countdown, which stops its own timer after the
 * last picture, and the shuffle caption, which cycles through its texts.
 */
#include "table/table_animations.h"

#include "state/game_state.h"
#include "state/table_state.h"
#include "table/main_form.h"

namespace corvana {

void Timer_ani_Timer(MainForm& form, TableState& table) {
    for (int i = 0; i < kStartCountdownPictures; ++i)
        form.Picture_ani[i].hide();
    // The step grows before a picture is shown, so from step 0 the ticks show pictures 1 and 2,
    // and the third tick ends with every picture hidden.
    ++table.StartAnimStep;
    if (table.StartAnimStep >= kStartCountdownPictures) {
        form.Timer_ani.setEnabled(false);
        table.StartAnimRunning = false;
        return;
    }
    ImageControl& picture = form.Picture_ani[table.StartAnimStep];
    picture.show();
    ZOrder(picture);
}

void TimerShuffle_Timer(MainForm& form, ShuffleState& shuffle) {
    const int texts = static_cast<int>(shuffle.ShuffleText.size());
    form.LblShuffle.setCaption(shuffle.ShuffleText[static_cast<size_t>(shuffle.ShuffleStep)]);
    shuffle.ShuffleStep = static_cast<qint16>((shuffle.ShuffleStep + 1) % texts);
}

} // namespace corvana

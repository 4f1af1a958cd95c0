/*
 * Shows and hides the two advert panes. A show call navigates first and shows the pane only when
 * Navigate accepts the address. The error handlers hide a pane, and the corner one also sets
 * WebNavError so that later completions leave it hidden.
 */
#include "table/advert_panes.h"

#include "controls/kit/z_order.h"
#include "state/seating_state.h"
#include "table/main_form.h"

namespace corvana {

void ShowCornerAdvert(MainForm& form, const QString& address) {
    if (!form.WebBrowser1.Navigate(QUrl(address, QUrl::StrictMode)))
        return;
    form.WebBrowser1.show();
    ZOrder(form.WebBrowser1);
}

void ShowShuffleAdvert(MainForm& form, SeatingState& seating) {
    if (!form.WebBrowser2.Navigate(QUrl(seating.AdUrl, QUrl::StrictMode)))
        return;
    ZOrder(form.WebBrowser2);
    form.WebBrowser2.show();
    seating.AdvertShown = true;
}

void WebBrowser1_DocumentComplete(MainForm& form, const SeatingState& seating) {
    if (seating.WebNavError)
        return;
    // Re-placed 2 pixels in from Bird's top-left on every completion, so the pane follows Bird if
    // Bird has moved.
    form.WebBrowser1.Move(form.Bird.Left() + 2, form.Bird.Top() + 2);
    form.WebBrowser1.show();
    ZOrder(form.WebBrowser1);
}

void WebBrowser1_NavigateError(MainForm& form, SeatingState& seating) {
    form.WebBrowser1.hide();
    seating.WebNavError = true;
}

void WebBrowser2_NavigateError(MainForm& form) {
    form.WebBrowser2.hide();
}

} // namespace corvana

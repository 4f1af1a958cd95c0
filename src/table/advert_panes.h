#pragma once

#include <QString>
#include <QUrl>

namespace corvana {

class MainForm;
struct SeatingState;

// The two advert panes of the table: WebBrowser1 in the corner over Bird, with the page the
// login reply names, and WebBrowser2 under the shuffle picture while the seat-shuffle notice
// runs. A pane is shown only when its page is a web address the pane can load.

// The login reply's page: the corner pane navigates to it, shows and comes to the front.
void ShowCornerAdvert(MainForm& form, const QString& address);
// The seat-shuffle notice's page (AdUrl): the lower pane navigates to it, comes to the front and
// shows; AdvertShown records that it did.
void ShowShuffleAdvert(MainForm& form, SeatingState& seating);

// A document of the corner pane is complete: unless a page of this run failed to load there,
// the pane goes back over Bird, shows and comes to the front.
void WebBrowser1_DocumentComplete(MainForm& form, const SeatingState& seating);
// The corner pane could not load its page: it hides and stays away from completions for the
// rest of the run (WebNavError); only a new login reply shows it again.
void WebBrowser1_NavigateError(MainForm& form, SeatingState& seating);
// The lower pane could not load its page: it hides until the next shuffle notice shows it.
void WebBrowser2_NavigateError(MainForm& form);

} // namespace corvana

/*
 * Gives both advert slots a pane from the factory, then routes the first pane's load completion
 * and navigation error, and the second's navigation error, through the trap to the table's
 * handlers. The panes are set first because each connection takes its pane from Pane(), and the
 * handlers read the form and seating only when a signal fires.
 */
#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "table/advert_panes.h"

namespace corvana {

void WireAdverts(ClientAssembly& app, const WebPaneFactory& makePane) {
    MainForm& form = app.form;
    form.WebBrowser1.SetPane(makePane());
    form.WebBrowser2.SetPane(makePane());
    app.trap.Connect(
        form.WebBrowser1.Pane(), &WebPane::DocumentComplete, &form,
        [&app] { WebBrowser1_DocumentComplete(app.form, app.state.seating); },
        "WebBrowser1_DocumentComplete");
    app.trap.Connect(
        form.WebBrowser1.Pane(), &WebPane::NavigateError, &form,
        [&app] { WebBrowser1_NavigateError(app.form, app.state.seating); },
        "WebBrowser1_NavigateError");
    app.trap.Connect(
        form.WebBrowser2.Pane(), &WebPane::NavigateError, &form,
        [&app] { WebBrowser2_NavigateError(app.form); }, "WebBrowser2_NavigateError");
}

} // namespace corvana

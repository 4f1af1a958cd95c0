#include "app/client_assembly.h"
#include "app/feature_wiring.h"

namespace corvana {

void WireStartup(ClientAssembly& app) {
    MainForm& form = app.form;
    // The proxy's progress shows in the first ticker line; its success starts the pump.
    app.trap.Connect(&app.proxy, &Socks5Connector::TickerLine, &form, [&form](const QString& text) {
        form.Sysmsg[0].clear();
        form.Sysmsg[0].addItem(text);
    });
    app.trap.Connect(&app.proxy, &Socks5Connector::TunnelOpened, &form,
                     [&form] { form.TimerBong.setEnabled(true); });
}

} // namespace corvana

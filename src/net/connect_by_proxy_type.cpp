#include "connect_by_proxy_type.h"

#include "controls/kit/vb_timer.h"
#include "net/game_connection.h"
#include "net/socks5_connector.h"
#include "state/client_state.h"

namespace corvana {

void ConnectByProxyType(ClientState& state, GameConnection& connection, Socks5Connector& proxy,
                        VbTimer& TimerBong) {
    switch (state.connection.ProxyType) {
    case kProxyDirect:
        connection.Socket().connectToHost(state.connection.ServerHost, state.connection.ServerPort);
        TimerBong.setEnabled(true);
        state.session.ReloginArmed = true;
        state.pump.ReloginTicks = 0;
        break;
    case kProxySocks5:
        state.session.ReloginArmed = false;
        proxy.ConnectProxy();
        break;
    default:
        break;
    }
}

} // namespace corvana

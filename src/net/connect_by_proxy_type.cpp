/*
 * Opens the game connection by the configured proxy type, setting the relogin state to match, and
 * for a new session starts the pump timer when the connection is direct.
 */
#include "connect_by_proxy_type.h"

#include "controls/kit/vb_timer.h"
#include "net/game_connection.h"
#include "net/socks5_connector.h"
#include "state/client_state.h"

namespace corvana {

void OpenGameConnection(ClientState& state, GameConnection& connection, Socks5Connector& proxy,
                        ConnectionFor purpose) {
    switch (state.connection.ProxyType) {
    case kProxyDirect:
        connection.Open(state.connection.ServerHost, state.connection.ServerPort, purpose);
        // Only the direct route arms relogin here and restarts its tick count from zero; the
        // SOCKS5 route leaves relogin disarmed.
        state.session.ReloginArmed = true;
        state.pump.ReloginTicks = 0;
        break;
    case kProxySocks5:
        state.session.ReloginArmed = false;
        proxy.ConnectProxy(purpose);
        break;
    default:
        break;
    }
}

void ConnectByProxyType(ClientState& state, GameConnection& connection, Socks5Connector& proxy,
                        VbTimer& TimerBong) {
    OpenGameConnection(state, connection, proxy, ConnectionFor::NewSession);
    // The SOCKS5 route leaves TimerBong as it is.
    if (state.connection.ProxyType == kProxyDirect)
        TimerBong.setEnabled(true);
}

} // namespace corvana

#pragma once

namespace corvana {

struct ClientState;
class GameConnection;
class Socks5Connector;
class VbTimer;

// Opens the game connection the way the lobby's command line asks: directly (the pump starts
// now and sends the login once the socket is connected), through a SOCKS5 proxy (returns once
// the proxy's own connection is open or has failed; the handshake goes on from its replies),
// or not at all for any other proxy type.
void ConnectByProxyType(ClientState& state, GameConnection& connection, Socks5Connector& proxy,
                        VbTimer& TimerBong);

} // namespace corvana

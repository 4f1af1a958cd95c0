#pragma once

namespace corvana {

struct ClientState;
class GameConnection;
class Socks5Connector;
class VbTimer;
enum class ConnectionFor;

// Opens the game connection the way the lobby's command line asks: directly (the login packet
// goes out from the pump once the socket is connected), through a SOCKS5 proxy (returns once
// the proxy's own connection is open or has failed; the handshake goes on from its replies), or
// not at all for any other proxy type. The rings keep what purpose keeps. Leaves the pump timer
// as it is.
void OpenGameConnection(ClientState& state, GameConnection& connection, Socks5Connector& proxy,
                        ConnectionFor purpose);

// A new session's connection, and for a direct connection the pump starts now.
void ConnectByProxyType(ClientState& state, GameConnection& connection, Socks5Connector& proxy,
                        VbTimer& TimerBong);

} // namespace corvana

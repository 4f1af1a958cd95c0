#pragma once

#include <QString>
#include <QtGlobal>

namespace corvana {

// The client's place in the life of a table session: start-up, login, connection watching.
struct SessionState {
    bool CustomLobby = false; // the lobby names its own title and the client's caption
    QString ClientCaption;
    qint16 SiteNo = 0;
    QString GameDir;

    bool ReloginArmed = false; // the login packet goes out once the socket is connected
    bool LoginPending = false; // the login or reconnect packet is out, its answer awaited
    bool LoggedIn = false;     // a login reply accepted the login
    bool SessionReady = false;
    bool LinkCheck = false; // the pump watches the connection
    bool TablePrepared = false;
    bool FirstStart = true;
    bool AltTableSkin = false;
    qint32 WatchdogTicks = 0; // receive steps in a hand since the last packet
};

// The pump's tick counters; each runs its step when it reaches its threshold.
struct PumpState {
    qint32 ReloginTicks = 0;
    qint32 ChatBlinkTicks = 0;
    qint32 LinkCheckTicks = 0;
    qint32 TurnClockTicks = 0;
    qint32 EmoticonTicks = 0;
};

} // namespace corvana

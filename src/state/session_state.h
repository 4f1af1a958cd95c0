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
    // Counts the resets of the session (SessionMark reads it).
    quint32 Epoch = 0;
};

// Taken before a wait that runs events: a leave or reset that runs inside the wait owns the
// table from then on, and the handler that waited must stop where it is.
class SessionMark {
public:
    explicit SessionMark(const SessionState& session) : session_(session), epoch_(session.Epoch) {}
    bool Ended() const { return session_.Epoch != epoch_; }

private:
    const SessionState& session_;
    quint32 epoch_;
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

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace corvana {

// Lobby window messages; both parameters are always 0 and only the number counts.
inline constexpr quint32 WM_LOBBY_RECONNECT = 0x16;
inline constexpr quint32 WM_LOBBY_QUERY = 0x303;
inline constexpr quint32 WM_LOBBY_IDLE = 0x400;
inline constexpr quint32 WM_LOBBY_BUSY = 0x465;
inline constexpr quint32 WM_LOBBY_LOGINWAIT = 0x466;
inline constexpr quint32 WM_LOBBY_HANDSTART = 0x467;

// The window commands the client sends to restore or minimise the lobby.
inline constexpr quint32 WM_SYSCOMMAND = 0x0112;
inline constexpr quint32 SC_RESTORE = 0xF120;
inline constexpr quint32 SC_MINIMIZE = 0xF020;

// One frame on the lobby socket: four little-endian 32-bit words.
enum class LobbyFrameKind : quint32 {
    Post = 1,   // a message that needs no answer
    Send = 2,   // a message the receiver acknowledges with Done once it has handled it
    Done = 3,   // the acknowledgement of a Send
    Listen = 4, // the client keeps this connection open to receive the lobby's messages
};

struct LobbyFrame {
    LobbyFrameKind kind = LobbyFrameKind::Post;
    quint32 message = 0;
    quint32 wParam = 0;
    quint32 lParam = 0;

    friend bool operator==(const LobbyFrame&, const LobbyFrame&) = default;
};

inline constexpr int kLobbyFrameSize = 16;

QByteArray EncodeLobbyFrame(const LobbyFrame& frame);

// Takes every whole frame off the front of buffer; frames of an unknown kind are dropped.
std::vector<LobbyFrame> TakeLobbyFrames(QByteArray& buffer);

// The folder that holds the lobby endpoints: private to the user (mode 0700) inside the
// user's runtime folder.
QString DefaultLobbyDir();

// Creates dir when missing and makes it private to the user. False when that fails.
bool PrepareLobbyDir(const QString& dir);

// The socket path of the lobby whose title is exactly title (blanks and case count).
QString LobbyEndpoint(const QString& dir, const QString& title);

} // namespace corvana

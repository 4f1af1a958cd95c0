/*
 * Defines the byte layout of lobby frames and where lobby sockets live. Frames are encoded to and
 * decoded from fixed 16-byte little-endian records. Endpoint paths are derived from a digest of
 * the title, inside a folder private to the user.
 */
#include "lobby_wire.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtEndian>

namespace corvana {
namespace {

// Kinds 1 through 4 are accepted; a frame whose first word is 0 or 5 is skipped.
bool IsKnownKind(quint32 kind) {
    return kind >= static_cast<quint32>(LobbyFrameKind::Post) &&
           kind <= static_cast<quint32>(LobbyFrameKind::Listen);
}

} // namespace

QByteArray EncodeLobbyFrame(const LobbyFrame& frame) {
    QByteArray bytes(kLobbyFrameSize, '\0');
    auto* out = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian(static_cast<quint32>(frame.kind), out);
    qToLittleEndian(frame.message, out + 4);
    qToLittleEndian(frame.wParam, out + 8);
    qToLittleEndian(frame.lParam, out + 12);
    return bytes;
}

std::vector<LobbyFrame> TakeLobbyFrames(QByteArray& buffer) {
    std::vector<LobbyFrame> frames;
    qsizetype used = 0;
    // Frames are consumed in 16-byte steps: with 40 bytes buffered, two frames are read, used ends
    // at 32, and the trailing 8 bytes stay for the next call.
    for (; buffer.size() - used >= kLobbyFrameSize; used += kLobbyFrameSize) {
        const auto* in = reinterpret_cast<const uchar*>(buffer.constData() + used);
        const quint32 kind = qFromLittleEndian<quint32>(in);
        if (!IsKnownKind(kind))
            continue;
        frames.push_back(
            LobbyFrame{static_cast<LobbyFrameKind>(kind), qFromLittleEndian<quint32>(in + 4),
                       qFromLittleEndian<quint32>(in + 8), qFromLittleEndian<quint32>(in + 12)});
    }
    buffer.remove(0, used);
    return frames;
}

QString DefaultLobbyDir() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("corvana-lobby"));
}

bool PrepareLobbyDir(const QString& dir) {
    if (!QDir().mkpath(dir))
        return false;
    // Leaves read, write and search rights to the owner alone.
    return QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString LobbyEndpoint(const QString& dir, const QString& title) {
    // A digest keeps any title (slashes, blanks, GBK text, empty) a short valid file name.
    const QByteArray digest =
        QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    // The name keeps the first 32 hex digits of the SHA-256 digest of the title's UTF-8 bytes.
    return QDir(dir).filePath(QStringLiteral("lobby-") + QString::fromLatin1(digest));
}

} // namespace corvana

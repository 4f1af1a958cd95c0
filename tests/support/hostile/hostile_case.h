#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace corvana::test {

// A failure of the hostile run kept for replaying: the seed, the index of the last packet
// written, what went wrong, and every write sent on the connection since the client's login,
// piece by piece. On disk it is text: a "hostile-server case" line, "seed N", "packet N",
// "reason TEXT", then a "write" line per write holding its pieces in hexadecimal, separated by
// spaces.
struct HostileCase {
    unsigned seed = 0;
    qint64 packet = -1;
    QString reason;
    std::vector<std::vector<QByteArray>> writes;
};

bool SaveHostileCase(const QString& path, const HostileCase& failure);
// The case in path, or nullopt with why in error.
std::optional<HostileCase> LoadHostileCase(const QString& path, QString* error);

} // namespace corvana::test

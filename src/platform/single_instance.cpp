#include "single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace corvana {

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath) {
    // Only a live holder counts; the lock of a crashed copy is stale at once.
    lock_.setStaleLockTime(0);
}

bool SingleInstance::Acquire() {
    return lock_.tryLock(0);
}

QString SingleInstance::DefaultLockPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/corvana.lock");
}

} // namespace corvana

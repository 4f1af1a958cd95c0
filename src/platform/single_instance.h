#pragma once

#include <QLockFile>
#include <QString>

namespace corvana {

// Tells whether another copy of the program is running: the first copy holds a lock file for
// as long as it lives; a lock left by a copy that died is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath = DefaultLockPath());

    // True when this copy is the only one (and now holds the lock).
    bool Acquire();

    static QString DefaultLockPath();

private:
    QLockFile lock_;
};

} // namespace corvana

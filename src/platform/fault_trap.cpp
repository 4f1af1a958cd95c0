#include "fault_trap.h"

#include "platform/lobby_link.h"

#include <QtDebug>

namespace corvana {

void FaultTrap::Report(const char* entry, const char* what) {
    // The reason names the field or index that did not fit, never a value of the session.
    qWarning("%s stopped: %s", entry, what);
    lobby_.RestoreLobby();
}

} // namespace corvana

/*
 * Counts running entries and defers destruction: objects queued while entries run go to
 * deleteLater only once the depth returns to zero, and the destructor frees whatever is still
 * pending.
 */
#include "fault_trap.h"

#include "platform/lobby_link.h"

#include <QtDebug>
#include <algorithm>

namespace corvana {
namespace {

void DropDestroyed(std::vector<QPointer<QObject>>& objects) {
    std::erase_if(objects, [](const QPointer<QObject>& object) { return !object; });
}

} // namespace

// Entries already destroyed read as null, and deleting null does nothing.
FaultTrap::~FaultTrap() {
    for (const auto* objects : {&unloaded_, &handedOver_})
        for (const QPointer<QObject>& object : *objects)
            delete object.data();
}

void FaultTrap::Report(const char* entry, const char* what) {
    // The reason names the field or index that did not fit, never a value of the session.
    qWarning("%s stopped: %s", entry, what);
    lobby_.RestoreLobby();
}

void FaultTrap::DestroyAfterEntries(QObject* object) {
    if (!object)
        return;
    // Pruning first keeps the list free of objects already destroyed.
    DropDestroyed(unloaded_);
    unloaded_.emplace_back(object);
    if (depth_ == 0)
        HandOver();
}

void FaultTrap::Leave() noexcept {
    if (--depth_ == 0)
        HandOver();
}

void FaultTrap::HandOver() noexcept {
    DropDestroyed(handedOver_);
    for (const QPointer<QObject>& object : unloaded_) {
        if (!object)
            continue;
        object->deleteLater();
        // Kept so the destructor can free it if the event loop never does.
        handedOver_.push_back(object);
    }
    unloaded_.clear();
}

} // namespace corvana

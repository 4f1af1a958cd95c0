// What an entry unloads outlives every entry that runs, the waits' nested event loops included,
// and is destroyed once the outermost has returned, or with the trap.
#include "platform/fault_trap.h"
#include "platform/lobby_link.h"
#include "platform/waits.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace corvana {
namespace {

class FaultTrapUnload : public testing::Test {
protected:
    QTemporaryDir lobbyDir_;
    LobbyLink lobby{lobbyDir_.path()}; // no title: a fault restores nothing
    EventLoopWaits waits;
};

TEST_F(FaultTrapUnload, AnObjectUnloadedInsideAWaitLivesUntilTheOutermostEntryHasReturned) {
    FaultTrap trap{lobby};
    QPointer<QObject> unloaded = new QObject;
    bool aliveAfterTheWait = false;
    trap.Run("outer", [&] {
        const auto unload = [&] { trap.DestroyAfterEntries(unloaded); };
        QTimer::singleShot(0, [&] { trap.Run("inner", unload); });
        // The inner entry runs in here, and the wait's event loop goes on after it.
        waits.WaitMs(30);
        aliveAfterTheWait = !unloaded.isNull();
    });
    EXPECT_TRUE(aliveAfterTheWait);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(unloaded.isNull());
}

TEST_F(FaultTrapUnload, WhatIsNotDestroyedYetGoesWithTheTrapAndWhatIsGoneIsPassedOver) {
    QObject parent;
    QPointer<QObject> pending = new QObject;
    QPointer<QObject> handedOver = new QObject;
    QPointer<QObject> child = new QObject(&parent);
    {
        FaultTrap trap{lobby};
        trap.Run("entry", [&] {
            trap.DestroyAfterEntries(handedOver);
            trap.DestroyAfterEntries(child);
            delete child.data(); // its owner destroyed it meanwhile
        });
        trap.Run("outer", [&] {
            trap.Run("inner", [&] { trap.DestroyAfterEntries(pending); });
            throw std::runtime_error("a fault ends the outer entry");
        });
        EXPECT_FALSE(handedOver.isNull());
        EXPECT_FALSE(pending.isNull());
    }
    EXPECT_TRUE(handedOver.isNull());
    EXPECT_TRUE(pending.isNull());
}

} // namespace
} // namespace corvana

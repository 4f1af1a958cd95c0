#pragma once

#include <QObject>
#include <QPointer>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

namespace corvana {

class LobbyLink;

// The one place where a failure met while handling an event ends: every entry from the event
// loop (a message route, a click, a key, a timer tick, a pump step, a lobby message, a socket
// signal) runs through it. A fault keeps what the handler did so far, is logged, hands the
// screen back to the lobby and returns, so the event loop goes on and the next event is handled
// normally; no exception ever unwinds through Qt.
//
// Because every entry passes here, the trap also knows when no handler runs at all: a handler
// that waits with events running is one entry under the entries of those events. What an entry
// unloads is destroyed only once the outermost entry has returned (DestroyAfterEntries).
class FaultTrap {
public:
    explicit FaultTrap(LobbyLink& lobby) : lobby_(lobby) {}
    FaultTrap(const FaultTrap&) = delete;
    FaultTrap& operator=(const FaultTrap&) = delete;
    // Destroys what was unloaded and is not destroyed yet, so nothing outlives the client.
    ~FaultTrap();

    // Runs handler; entry names it in the log.
    template <class Handler> void Run(const char* entry, Handler&& handler) noexcept {
        const Entered entered(*this);
        try {
            std::forward<Handler>(handler)();
        } catch (const std::exception& fault) {
            Report(entry, fault.what());
        } catch (...) {
            Report(entry, "unknown failure");
        }
    }

    // Connects signal to handler run through the trap. The handler takes the signal's
    // arguments or none; context ends the connection when it is destroyed.
    template <class Sender, class SignalOwner, class... Args, class Handler>
    QMetaObject::Connection Connect(Sender* sender, void (SignalOwner::*signal)(Args...),
                                    const QObject* context, Handler handler,
                                    const char* entry = "event") {
        return QObject::connect(sender, signal, context,
                                [this, entry, handler = std::move(handler)](Args... args) {
                                    Run(entry, [&] {
                                        if constexpr (std::is_invocable_v<const Handler&, Args...>)
                                            handler(args...);
                                        else
                                            handler();
                                    });
                                });
    }

    // Destroys object once no entry runs. An outer entry may be the object's own event (the
    // click that confirmed a window, under a pause that ran a leave), and Qt's deleteLater
    // alone would free it in the first nested event loop, under that click. The owner hides a
    // window itself and forgets it at once.
    void DestroyAfterEntries(QObject* object);

private:
    // One entry running, for its lifetime.
    class Entered {
    public:
        explicit Entered(FaultTrap& trap) : trap_(trap) { ++trap_.depth_; }
        ~Entered() { trap_.Leave(); }
        Entered(const Entered&) = delete;
        Entered& operator=(const Entered&) = delete;

    private:
        FaultTrap& trap_;
    };

    void Report(const char* entry, const char* what);
    void Leave() noexcept;
    // With no entry running, what was unloaded goes to Qt, which destroys it once the event
    // being dispatched has returned to the event loop.
    void HandOver() noexcept;

    LobbyLink& lobby_;
    int depth_ = 0;
    std::vector<QPointer<QObject>> unloaded_;
    // Handed to Qt and not destroyed yet: the trap destroys them when the client ends first.
    std::vector<QPointer<QObject>> handedOver_;
};

} // namespace corvana

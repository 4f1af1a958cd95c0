#pragma once

#include <QObject>
#include <exception>
#include <type_traits>
#include <utility>

namespace corvana {

class LobbyLink;

// The one place where a failure met while handling an event ends: every entry from the event
// loop (a message route, a click, a key, a timer tick, a pump step, a lobby message, a socket
// signal) runs through it. A fault keeps what the handler did so far, is logged, hands the
// screen back to the lobby and returns, so the event loop goes on and the next event is handled
// normally; no exception ever unwinds through Qt.
class FaultTrap {
public:
    explicit FaultTrap(LobbyLink& lobby) : lobby_(lobby) {}

    // Runs handler; entry names it in the log.
    template <class Handler> void Run(const char* entry, Handler&& handler) noexcept {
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

private:
    void Report(const char* entry, const char* what);

    LobbyLink& lobby_;
};

} // namespace corvana

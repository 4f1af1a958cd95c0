#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvana {

class FaultTrap;

// When a reset runs: at every leave and again at the accepted login, or at the leave alone.
enum class ResetWhen {
    LeaveAndLogin,
    // Only for what the player may have open while the login is pending and what the login
    // must not take from under a running handler; the reset says why it stays out of the login.
    LeaveOnly,
};

// What every feature holding per-table state or visible controls puts back when a session ends:
// its state, timers, visible controls, pending flags and pending packets. Each feature adds its
// reset once, in its own wiring; the leave runs all of them after it has closed the connection,
// and the accepted login runs those that are safe there, so nothing of one table reaches the
// next whichever way the first one ended. Resets run in the order they were added and must not
// depend on each other: a reset that needs another's result does both in one step. Each runs
// through the fault trap on its own, so one that fails is named in the log and the others still
// run: no reset can leave another's state to the next session.
class SessionResets {
public:
    explicit SessionResets(FaultTrap& trap) : trap_(trap) {}

    // A name already added or an empty step is a wiring mistake: it throws std::logic_error, so
    // the assembly fails at construction.
    void Add(std::string name, ResetWhen when, std::function<void()> step);

    void RunAtLeave() const;
    void RunAtLogin() const;

private:
    struct Reset {
        std::string name;
        ResetWhen when;
        std::function<void()> step;
    };
    void Run(const Reset& reset) const;

    FaultTrap& trap_;
    std::vector<Reset> resets_;
};

} // namespace corvana

#pragma once

#include <functional>

namespace corvana {

// The client's waits. Those that run events let window, timer and socket events (clicks, lobby
// requests, arriving data) run before they return, so a handler that waits must expect any
// shared state to have changed meanwhile, a whole leave of the table included. The program
// waits on Qt's event loop (EventLoopWaits); tests wait on a clock they move by hand.
class WaitService {
public:
    virtual ~WaitService() = default;

    // Returns after ms milliseconds, running events meanwhile.
    virtual void WaitMs(int ms) = 0;
    void WaitSeconds(double seconds);

    // Runs events until done() holds or limitMs milliseconds have passed; returns done().
    virtual bool WaitUntil(const std::function<bool()>& done, int limitMs) = 0;

    // Blocks the thread; no event runs meanwhile.
    virtual void SleepSeconds(double seconds) = 0;
};

// Milliseconds in seconds, rounded to the nearest one.
int RoundedMs(double seconds);

class EventLoopWaits final : public WaitService {
public:
    void WaitMs(int ms) override;
    bool WaitUntil(const std::function<bool()>& done, int limitMs) override;
    void SleepSeconds(double seconds) override;
};

} // namespace corvana

#include "controls/kit/manual_timer_driver.h"

#include "controls/kit/vb_timer.h"

#include <algorithm>

namespace corvana {

void ManualTimerDriver::Arm(VbTimer& timer, int intervalMs) {
    Disarm(timer);
    entries_.push_back({&timer, intervalMs, clock_.NowMs() + intervalMs, nextOrder_++});
}

void ManualTimerDriver::Disarm(VbTimer& timer) {
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

const ManualTimerDriver::Entry* ManualTimerDriver::Find(const VbTimer& timer) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.timer == &timer; });
    return it == entries_.end() ? nullptr : &*it;
}

bool ManualTimerDriver::IsArmed(const VbTimer& timer) const {
    return Find(timer) != nullptr;
}

qint64 ManualTimerDriver::MsUntilTick(const VbTimer& timer) const {
    const Entry* entry = Find(timer);
    return entry ? entry->due - clock_.NowMs() : -1;
}

std::vector<VbTimer*> ManualTimerDriver::ArmedTimers() const {
    std::vector<VbTimer*> armed;
    armed.reserve(entries_.size());
    for (const Entry& entry : entries_)
        armed.push_back(entry.timer);
    return armed;
}

void ManualTimerDriver::Advance(qint64 ms) {
    const qint64 target = clock_.NowMs() + ms;
    for (;;) {
        auto next =
            std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
        if (next == entries_.end() || next->due > target)
            break;
        AdvanceTo(next->due);
        // The next tick is booked before this one runs, so a handler that re-arms or disarms
        // the timer has the last word.
        next->due += next->interval;
        next->order = nextOrder_++;
        next->timer->Fire();
    }
    AdvanceTo(target);
}

// A tick whose handler waits on this driver moves the clock on by itself; the clock never goes
// back, so ticks that fell due meanwhile come late rather than in the past.
void ManualTimerDriver::AdvanceTo(qint64 time) {
    if (time > clock_.NowMs())
        clock_.Advance(time - clock_.NowMs());
}

} // namespace corvana

#pragma once

#include <QObject>
#include <QtGlobal>
#include <functional>

namespace corvana {

struct ClientState;
class FaultTrap;
class FetchService;
struct FetchResult;
class VbTimer;

// Fetches the goods pictures missing from the picture folder, one at a time in queue order, on
// the goods window's 50 ms timer. A picture replaces the file of its name only once the
// program's GIF reader has accepted it; the next tick loads it into the catalogue and redraws
// the goods page.
//
// Each job is tried once: a picture is stored; a refusal (404 or any other status), a body that
// is too large or no picture, or a download that fails on the way (network, time limit, the
// file not writable) leaves the goods without one, and the next job runs. Leaving the table
// stops the pump for good, cancels the running download and empties the queue.
class GoodsPicPump : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 50;
    static constexpr int kTimeoutMs = 30000;

    // redraw shows the goods page again.
    GoodsPicPump(ClientState& state, FetchService& fetch, VbTimer& timer, FaultTrap& trap,
                 std::function<void()> redraw);
    ~GoodsPicPump() override;

    // Switches the timer on; once, when the catalogue has been read.
    void Start();
    void Timer1_Timer();

private:
    void Downloaded(const FetchResult& result);
    // Ends the current job: the next tick may start the next one.
    void FinishJob();
    void Stop();
    void LoadStoredPicture();

    ClientState& state_;
    FetchService& fetch_;
    VbTimer& timer_;
    std::function<void()> redraw_;
    quint64 running_ = 0; // the download's id; 0 when none runs
};

} // namespace corvana

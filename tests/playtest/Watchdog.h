#pragma once
// Ends a run that stops making progress: a frame or a scene load that never
// returns. The main thread beats once a frame; a watcher thread prints the
// run's failure line and ends the process when no beat comes in time. It also
// leaves a failure line behind when the process crashes.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace playtest {

class Watchdog {
public:
    /// `label` opens the failure line, as the run's own verdict does.
    Watchdog(std::string label, double limitSeconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// Progress: `doing` names what comes next ("frame 120 in Works").
    void Beat(const std::string& doing);

private:
    void Watch();
    std::string label_;
    double limitSeconds_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string doing_;
    long long beats_ = 0;
    bool stopping_ = false;
    std::thread watcher_;
};

}  // namespace playtest

/*
 * Keeps a failure line ready for two ways a run can die: a hang and a crash. Each beat stores what
 * the main thread does next, restarts the watcher's wait and rewrites the crash line. The watcher
 * shares its state with the main thread under the mutex, while the signal handler takes no lock
 * and reads a plain buffer with an atomic length.
 */
#include "tests/playtest/Watchdog.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace playtest {
namespace {

// What a crash prints; written by the main thread at each beat and read by
// the signal handler, which may only call write().
constexpr size_t kCrashLineSize = 512;
char crashLine[kCrashLineSize] = {};
std::atomic<size_t> crashLineLength{0};

// The sanitizers report a crash with its stack; a handler here would hide it.
#if !defined(__SANITIZE_ADDRESS__)
void OnCrash(int signal) {
    size_t length = crashLineLength.load();
    if (length > 0) {
        [[maybe_unused]] auto written = ::write(STDOUT_FILENO, crashLine, length);
        const char* name = strsignal(signal);
        [[maybe_unused]] auto named = ::write(STDOUT_FILENO, name, std::strlen(name));
        [[maybe_unused]] auto ended = ::write(STDOUT_FILENO, "\n", 1);
    }
    // With the default action back, the raised signal ends the process as a crash, so whoever
    // started it still sees the signal.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void CatchCrashes() {
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, OnCrash);
}
#else
void CatchCrashes() {}
#endif

void SetCrashLine(const std::string& text) {
    // Zero length first: a crash during the copy then prints nothing instead of a half-written
    // line.
    crashLineLength = 0;
    size_t length = std::min(text.size(), kCrashLineSize);
    std::memcpy(crashLine, text.data(), length);  // NOLINT(bugprone-not-null-terminated-result): read by length
    crashLineLength = length;
}

}  // namespace

Watchdog::Watchdog(std::string label, double limitSeconds)
    : label_(std::move(label)), limitSeconds_(limitSeconds), doing_("loading the first scene") {
    CatchCrashes();
    SetCrashLine(fmt::format("FAILED {}: crashed while {}: ", label_, doing_));
    watcher_ = std::thread([this] { Watch(); });
}

Watchdog::~Watchdog() {
    {
        // The lock must be released before the join, as the watcher needs the mutex to see the
        // flag and leave.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    watcher_.join();
    crashLineLength = 0;
}

void Watchdog::Beat(const std::string& doing) {
    {
        std::lock_guard lock(mutex_);
        doing_ = doing;
        ++beats_;
    }
    wake_.notify_all();
    SetCrashLine(fmt::format("FAILED {}: crashed in {}: ", label_, doing));
}

void Watchdog::Watch() {
    std::unique_lock lock(mutex_);
    auto limit = std::chrono::duration<double>(limitSeconds_);
    while (!stopping_) {
        long long seen = beats_;
        // True means a beat or a stop, so each beat earns a full new limit; false means the limit
        // passed with the count unchanged.
        if (wake_.wait_for(lock, limit, [&] { return stopping_ || beats_ != seen; })) continue;
        std::printf("FAILED %s: hang: %s took more than %g s\n", label_.c_str(), doing_.c_str(), limitSeconds_);
        std::fflush(stdout);
        // Skips destructors and exit handlers, which could wait on the stuck main thread; hence
        // the flush by hand.
        std::_Exit(3);
    }
}

}  // namespace playtest
